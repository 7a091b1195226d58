/*
 * Streams the interface's vertices and indices to the GPU and draws them batch by batch. Upload
 * fills the buffers that Draw reads, so Draw must get the same list that was uploaded last. Draw
 * handles either the in-world batches or the screen ones, and sets clipping and texture for each
 * batch it draws.
 */
#include "engine/render/pass/UiPass.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/gl/GpuResources.h"
#include "engine/render/pass/ScenePass.h"

namespace Engine::Pass {

namespace {

// Records the layout into the bound vertex array, reading from whichever array buffer is bound at
// the time, so both must be bound first. Colour arrives as four bytes and is normalised, so 255
// reads as 1.0.
void Describe() {
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(Gl::kPosition);
    glVertexAttribPointer(Gl::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(Gl::kUv);
    glVertexAttribPointer(Gl::kUv, 2, GL_FLOAT, GL_FALSE, stride, Gl::BufferOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(Gl::kColor);
    glVertexAttribPointer(Gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          Gl::BufferOffset(offsetof(UiVertex, color)));
}

// Rounds outwards so that partly covered pixels are kept: x 3, width 5 at scale 0.5 spans 1.5 to
// 4, giving x 1 and width 3. Negative sizes become zero, as glScissor rejects them.
void Scissor(const Vec4& clip, float scale) {
    const int x = static_cast<int>(std::floor(clip.x * scale));
    const int y = static_cast<int>(std::floor(clip.y * scale));
    const int right = static_cast<int>(std::ceil((clip.x + clip.z) * scale));
    const int top = static_cast<int>(std::ceil((clip.y + clip.w) * scale));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
}

}  // namespace

void UiPass::Upload(const UiDrawList& list) {
    if (!vertexArray.Current()) {
        vertexArray = Gl::VertexArray::Make();
        vertices = Gl::Buffer::Make();
        indices = Gl::Buffer::Make();
        glBindVertexArray(vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
        Describe();
        // The index buffer binding is stored in the vertex array, so it has to happen while that
        // array is bound. Later uploads and draws get it back by binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
        glBindVertexArray(0);
    }
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    // Replaces the whole storage, so the driver need not wait for draws still reading the old
    // contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void UiPass::Draw(const UiDrawList& list, bool inWorld, const Mat4& projection, float pixelScale, Programs& programs,
                  uint32_t whiteTexture, Counters& counters) {
    const Gl::ShaderProgram* program = programs.Ui();
    if (!program || !vertexArray.Current()) return;
    // Looks for a matching batch first, so an empty layer changes no GL state.
    bool any = false;
    for (const UiBatch& batch : list.batches) any = any || (batch.inWorld == inWorld && batch.indexCount > 0);
    if (!any) return;

    program->Use();
    program->Set(program->Location("uProjection"), projection);
    program->Set(program->Location("uTexture"), 0);
    const int roundClip = program->Location("uRoundClip");
    glBindVertexArray(vertexArray.Id());
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Interface triangles never hide one another by depth; batch order decides. In-world ones are
    // still hidden by nearer scene geometry.
    glDepthMask(GL_FALSE);
    if (inWorld) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    const size_t indexTotal = list.indices.size();
    for (const UiBatch& batch : list.batches) {
        if (batch.inWorld != inWorld || batch.indexCount == 0) continue;
        if (batch.firstIndex >= indexTotal) continue;
        // Cuts a batch that runs past the uploaded indices: start 90 of 100 with a count of 30
        // draws 10.
        const uint32_t count =
            std::min<uint32_t>(batch.indexCount, static_cast<uint32_t>(indexTotal - batch.firstIndex));
        // A clip without positive width and height means no clipping, not an empty area.
        const bool clipped = batch.clip.z > 0 && batch.clip.w > 0;
        if (clipped)
            Scissor(batch.clip, pixelScale);
        else
            glDisable(GL_SCISSOR_TEST);
        // Centre and half-axes in framebuffer pixels: clip (10, 20, 40, 30) at scale 0.5 gives
        // (15, 17.5, 10, 7.5). All zeros stands for no round clip, and is set every time because
        // the uniform keeps the previous batch's value.
        const Vec4 ellipse = clipped && batch.clipRound
                                 ? Vec4{(batch.clip.x + batch.clip.z * 0.5f) * pixelScale,
                                        (batch.clip.y + batch.clip.w * 0.5f) * pixelScale,
                                        batch.clip.z * 0.5f * pixelScale, batch.clip.w * 0.5f * pixelScale}
                                 : Vec4{0};
        program->Set(roundClip, ellipse);
        BindTexture(batch.texture.get(), whiteTexture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Gl::IndexOffset(batch.firstIndex));
        counters.drawCalls += 1;
        counters.triangles += static_cast<int>(count / 3);
    }
    // The last batch may have left the scissor on, which would cut into later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace Engine::Pass
