/*
 * Draws queued meshes with the lit shader's variants. Begin stores the view and forgets what was
 * set before, Draw handles one item at a time, and End restores the state other passes expect. For
 * each item Draw selects a program, primes it with per-view values once per Begin, applies the
 * material if it changed, and then sends lights, transform and mesh. Begin keeps pointers to the
 * view, lights, shadow and settings, so these must outlive the last Draw.
 */
#include "engine/render/pass/ScenePass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/gl/GpuResources.h"

namespace Engine::Pass {

namespace {

// Unit 0 belongs to the material's texture, so the shadow map can stay bound for the whole pass.
constexpr int kShadowUnit = 1;

Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

void SetBlend(const Material& material) {
    // Additive shading is tested first because it applies whatever the material's blend mode says.
    if (material.shading == Material::Shading::Additive) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else if (material.blend == Material::Blend::Transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own source factor so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 +
        // 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

/// Fog closes in before the quality level's draw distance, so the end of the world fades instead of popping.
Vec2 FogRange(const RenderSettings& r, const QualityLevel& quality) {
    constexpr float kEndBeforeCut = 0.95f;
    const float end = std::min(r.fogEnd, quality.drawDistance * kEndBeforeCut);
    // The start shrinks in proportion to the end. Fog from 100 to 400 with a draw distance of 200
    // ends at 190 and starts at 100 * 190 / 400 = 47.5. The test avoids dividing by zero.
    const float start = r.fogEnd > 0 ? r.fogStart * end / r.fogEnd : 0;
    return {start, end};
}

}  // namespace

uint32_t BindTexture(const Texture* texture, uint32_t whiteTexture, int unit) {
    GLuint name = whiteTexture;
    if (texture)
        if (const Gl::GpuTexture* gpu = Gl::Prepare(*texture)) name = gpu->texture.Id();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    // Other code here binds textures without naming a unit, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);
    return name;
}

bool DrawMesh(const DrawItem& item, Counters& counters) {
    const Gl::GpuMesh* gpu = Gl::Prepare(*item.mesh);
    if (!gpu) return false;
    // Clamping the start first keeps the subtraction below from going under zero. In a mesh of 36
    // indices, start 30 and count 12 draws 6. A count of zero means the rest of the mesh.
    const uint32_t first = std::min(item.firstIndex, gpu->indexCount);
    const uint32_t count =
        item.indexCount ? std::min(item.indexCount, gpu->indexCount - first) : gpu->indexCount - first;
    if (count == 0) return false;
    glBindVertexArray(gpu->vertexArray.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Gl::IndexOffset(first));
    counters.drawCalls += 1;
    counters.triangles += static_cast<int>(count / 3);
    return true;
}

void ScenePass::Begin(const ViewState& v, const FrameLights& l, const ShadowState& s, const RenderSettings& r,
                      const QualityLevel& q) {
    view = &v;
    lights = &l;
    shadow = &s;
    settings = &r;
    quality = q;
    // Programs keep their uniforms between passes, so values from an earlier view must be sent
    // again.
    primed.clear();
    program = nullptr;
    material = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    if (shadow->on) {
        glActiveTexture(GL_TEXTURE0 + kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, shadow->depthTexture);
        glActiveTexture(GL_TEXTURE0);
    }
}

const Gl::ShaderProgram* ScenePass::Select(const DrawItem& item) {
    const Material& m = *item.material;
    LitVariant variant;
    variant.unlit = m.shading != Material::Shading::Lit;
    // Draw repeats this test to choose between bones and a world matrix; the two must agree, or
    // the shader would lack its transform.
    variant.skinned = item.bones && !item.bones->empty();
    variant.cutout = m.blend == Material::Blend::Cutout;
    variant.shadows = shadow->on;
    variant.softShadows = shadow->on && quality.softShadows;
    // With no point lights in the frame, the variant without them is used whatever the quality
    // level allows.
    variant.pointLights = lights->points.empty() ? 0 : quality.pointLights;
    return programs.Lit(variant);
}

void ScenePass::Prime(const Gl::ShaderProgram& p) {
    // Uniform values belong to a program and survive switching away from it, so once per Begin is
    // enough.
    if (std::find(primed.begin(), primed.end(), &p) != primed.end()) return;
    primed.push_back(&p);
    const RenderSettings& r = *settings;
    p.Set(p.Location("uViewProjection"), view->viewProjection);
    p.Set(p.Location("uCameraPosition"), view->position);
    p.Set(p.Location("uTexture"), 0);
    p.Set(p.Location("uSunDirection"), lights->sun.towardsSun);
    p.Set(p.Location("uSunColor"), lights->sun.color);
    p.Set(p.Location("uSkyTop"), Rgb(r.skyTop) * r.ambientIntensity);
    p.Set(p.Location("uSkyHorizon"), Rgb(r.skyHorizon) * r.ambientIntensity);
    p.Set(p.Location("uSkyGround"), Rgb(r.skyGround) * r.ambientIntensity);
    p.Set(p.Location("uFogRange"), FogRange(r, quality));
    if (shadow->on) {
        p.Set(p.Location("uShadowMap"), kShadowUnit);
        p.Set(p.Location("uShadowMatrix"), shadow->lookup);
        p.Set(p.Location("uShadowTexel"), Vec2{shadow->texel});
        p.Set(p.Location("uShadowStrength"), lights->sun.shadowStrength);
        p.Set(p.Location("uShadowNormalBias"), shadow->normalBias);
        p.Set(p.Location("uShadowFade"), Vec3{shadow->fadeStart, shadow->fadeLength, 1});
    }
}

void ScenePass::ApplyMaterial(const Gl::ShaderProgram& p, const Material& m, bool receive) {
    p.Set(p.Location("uColor"), m.color);
    // The emission's alpha serves as its strength.
    p.Set(p.Location("uEmission"), Rgb(m.emission) * m.emission.a);
    p.Set(p.Location("uSmoothness"), m.smoothness);
    p.Set(p.Location("uCutoff"), m.cutoff);
    p.Set(p.Location("uTextureTransform"), Vec4{m.textureScale, m.textureOffset});
    const RenderSettings& r = *settings;
    p.Set(p.Location("uFog"), Vec4{Rgb(r.fogColor), r.fog && m.fog ? 1.0f : 0.0f});
    p.Set(p.Location("uReceiveShadows"), receive && m.receivesShadows ? 1.0f : 0.0f);
    BindTexture(m.texture.get(), whiteTexture);
    SetBlend(m);
    // Blended surfaces never hide what lies behind them from later blended ones.
    glDepthMask(m.depthWrite && !IsTransparent(m) ? GL_TRUE : GL_FALSE);
    if (m.depthBias != 0) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A negative offset pulls the surface towards the viewer, so a positive bias lets it win
        // over one lying in the same plane.
        glPolygonOffset(-m.depthBias, -m.depthBias);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void ScenePass::ApplyPointLights(const Gl::ShaderProgram& p, const Bounds& bounds) {
    nearby.clear();
    // The box is treated as a sphere around its centre. Extents of 3, 4 and 0 give a reach of 5,
    // so a light of range 10 counts when closer than 15 m.
    const float reach = Length(bounds.extents);
    for (const PointLight& light : lights->points)
        if (Distance(light.position, bounds.center) < light.range + reach) nearby.push_back(light);
    const size_t count = std::min(nearby.size(), static_cast<size_t>(quality.pointLights));
    std::partial_sort(nearby.begin(), nearby.begin() + static_cast<std::ptrdiff_t>(count), nearby.end(),
                      [&](const PointLight& a, const PointLight& b) {
                          // Ranks by distance to the edge of each light's range, not to its
                          // centre. A light 12 m away with range 10 scores 2 and goes before one 6
                          // m away with range 3, which scores 3.
                          return Distance(a.position, bounds.center) - a.range <
                                 Distance(b.position, bounds.center) - b.range;
                      });
    Vec4 positions[8];
    Vec3 colors[8];
    // The arrays above hold eight lights, so the count stops there even if the quality level
    // allows more.
    const int used = static_cast<int>(std::min<size_t>(count, 8));
    for (int i = 0; i < used; ++i) {
        positions[i] = Vec4{nearby[i].position, nearby[i].range};
        colors[i] = nearby[i].color;
    }
    p.Set(p.Location("uPointCount"), used);
    p.SetArray(p.Location("uPointPositions"), positions, used);
    p.SetArray(p.Location("uPointColors"), colors, used);
}

void ScenePass::Draw(const QueuedDraw& draw, Counters& counters) {
    const DrawItem& item = draw.item;
    const Gl::ShaderProgram* selected = Select(item);
    if (!selected) return;
    if (selected != program) {
        program = selected;
        program->Use();
        Prime(*program);
        // Material uniforms were sent to the previous program, so the new one needs them even for
        // the same material.
        material = nullptr;
    }
    // Shadow receiving comes from the item as well as the material, so a change in either means
    // applying the material again.
    if (item.material != material || item.receiveShadows != receiveShadows) {
        material = item.material;
        receiveShadows = item.receiveShadows;
        ApplyMaterial(*program, *material, receiveShadows);
    }
    // The choice of lights depends on the item's bounds, so it is repeated for each lit draw even
    // when program and material stay the same.
    if (material->shading == Material::Shading::Lit && quality.pointLights > 0 && !lights->points.empty())
        ApplyPointLights(*program, item.bounds);
    if (item.bones && !item.bones->empty()) {
        // The shader's array has kMaxBones entries; matrices beyond that are not sent.
        const int count = std::min(static_cast<int>(item.bones->size()), kMaxBones);
        program->SetArray(program->Location("uBones"), item.bones->data(), count);
    } else {
        program->Set(program->Location("uWorld"), item.world);
        // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of 2
        // along x multiplies a normal's x by 0.5.
        program->SetMat3(program->Location("uNormalMatrix"), glm::transpose(glm::inverse(item.world)));
    }
    DrawMesh(item, counters);
}

// Face culling and the depth test stay as the last draw left them, so a following pass must set
// those it depends on.
void ScenePass::End() {
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    // Unbinding keeps later buffer calls from altering the last mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace Engine::Pass
