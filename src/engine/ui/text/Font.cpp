/*
 * Finds the installed font files, opens them with FreeType and answers two questions about a
 * character: how far it moves the pen, and what its pixels are. Both go through one `Library`,
 * created on first use, which picks the face by weight and falls back when a character is lacking.
 * `Advance` and `Paint` each set the pixel size on the shared face and load into its single glyph
 * slot, so they must not run at the same time on different threads.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Engine::Font {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFontRoot = "/usr/share/fonts";
/// Advances are measured at this size, unhinted, and kept as fractions of it.
constexpr int kMeasureSize = 256;
// FreeType gives outline coordinates and advances in 1/64 of a pixel.
constexpr float kFixedPointScale = 64.0f;

// `preferred` is tried as a full path first; `fileName` is what the search below the font folder
// compares.
struct FaceFile {
    std::string_view preferred;
    std::string_view fileName;
};

/// Per weight: the interface face first, then the fallback for what it lacks.
constexpr std::array<std::array<FaceFile, 2>, 2> kFaceFiles{{
    {{{"/usr/share/fonts/truetype/play/Play-Regular.ttf", "Play-Regular.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"}}},
    {{{"/usr/share/fonts/truetype/play/Play-Bold.ttf", "Play-Bold.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf"}}},
}};

/// The file at its usual place, or anywhere below the font folder; empty when there is none.
fs::path Locate(const FaceFile& file) {
    // With an error code the file system calls report trouble instead of throwing, so a missing
    // folder or a failed walk ends in an empty path.
    std::error_code error;
    if (fs::is_regular_file(file.preferred, error)) return fs::path(file.preferred);
    if (!fs::is_directory(kFontRoot, error)) return {};
    for (auto it = fs::recursive_directory_iterator(kFontRoot, fs::directory_options::skip_permission_denied, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->path().filename() == file.fileName) return it->path();
    }
    return {};
}

// Owns the FreeType handles. Copying is forbidden because two owners would release them twice.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("Font: FreeType could not start");
        for (size_t weight = 0; weight < kFaceFiles.size(); ++weight)
            for (const FaceFile& file : kFaceFiles[weight]) Open(weight, file);
        // Each weight must have at least one face, since `Find` takes the front one without
        // checking.
        for (size_t weight = 0; weight < kFaceFiles.size(); ++weight)
            if (faces[weight].empty())
                throw std::runtime_error(
                    fmt::format("Font: no interface font installed (looked for {} and {} under {})",
                                kFaceFiles[weight][0].fileName, kFaceFiles[weight][1].fileName, kFontRoot));
    }
    ~Library() {
        // Faces go first: closing the library destroys those still open and would leave these
        // handles dangling.
        for (auto& weightFaces : faces)
            for (FT_Face face : weightFaces) FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The first face of the weight that has the character, or the first face with the index 0 (its "missing" box).
    std::pair<FT_Face, FT_UInt> Find(char32_t code, FontWeight weight) const {
        // The weight's value is the index, so the rows of `kFaceFiles` must keep the order of
        // `FontWeight`.
        const auto& weightFaces = faces[static_cast<size_t>(weight)];
        for (FT_Face face : weightFaces)
            if (FT_UInt index = FT_Get_Char_Index(face, code)) return {face, index};
        return {weightFaces.front(), 0};
    }

    std::unordered_map<uint64_t, float> advances;

private:
    // A file that is absent or unreadable is skipped, so the fallback can end up as the first face
    // of its weight.
    void Open(size_t weight, const FaceFile& file) {
        fs::path path = Locate(file);
        if (path.empty()) return;
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face)) {
            Log::Warning("Font: cannot read {}", path.string());
            return;
        }
        faces[weight].push_back(face);
    }

    FT_Library library = nullptr;
    std::array<std::vector<FT_Face>, 2> faces;
};

Library& Fonts() {
    // If the constructor throws, the static stays uninitialised and the next call tries again.
    static Library library;
    return library;
}

// Without hinting, advances scale evenly with size. Embedded bitmaps are refused because `Paint`
// needs an outline to fatten.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

}  // namespace

float Advance(char32_t code, FontWeight weight) {
    Library& fonts = Fonts();
    // The weight takes the lowest bit, which has room for two values: bold 'A' (65) becomes 131.
    const uint64_t key = (static_cast<uint64_t>(code) << 1) | static_cast<uint64_t>(weight);
    if (auto found = fonts.advances.find(key); found != fonts.advances.end()) return found->second;
    auto [face, index] = fonts.Find(code, weight);
    float advance = 0;
    // FreeType returns nonzero on failure; the advance then stays 0 and is cached like any other.
    // An advance of 8192 is 128 pixels at size 256, so 0.5 of the font size.
    if (!FT_Set_Pixel_Sizes(face, 0, kMeasureSize) && !FT_Load_Glyph(face, index, kLoadFlags))
        advance = static_cast<float>(face->glyph->advance.x) / kFixedPointScale / kMeasureSize;
    fonts.advances.emplace(key, advance);
    return advance;
}

GlyphBitmap Paint(char32_t code, FontWeight weight, int pixelSize, float outlinePixels) {
    GlyphBitmap out;
    if (pixelSize <= 0) return out;
    auto [face, index] = Fonts().Find(code, weight);
    // The size is set on each call because `Advance` leaves the same face at `kMeasureSize`. Any
    // failure returns an empty bitmap.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) || FT_Load_Glyph(face, index, kLoadFlags))
        return out;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return out;
    if (outlinePixels > 0) {
        // Emboldening moves each edge out by half the strength; keep the glyph centred on its pen.
        const auto strength = static_cast<FT_Pos>(std::lround(outlinePixels * 2 * kFixedPointScale));
        FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        // The fattened outline has grown up and to the right, so it moves back by half the
        // strength: for 1 pixel, strength is 128 units and shift 64.
        const auto shift = static_cast<FT_Pos>(std::lround(outlinePixels * kFixedPointScale));
        FT_Outline_Translate(&slot->outline, -shift, -shift);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    // `bitmap_top` is the height of the top row above the baseline. With top 10 and 13 rows the
    // bottom is -3, below the baseline.
    out.bottom = slot->bitmap_top - out.height;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows run from the top; ours from the bottom.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        // Copies `width` bytes and not `pitch`, which may include padding. Of three rows, source
        // row 0 lands in row 2.
        std::copy(source, source + out.width,
                  out.coverage.begin() + static_cast<ptrdiff_t>(out.height - 1 - row) * out.width);
    }
    return out;
}

}  // namespace Engine::Font
