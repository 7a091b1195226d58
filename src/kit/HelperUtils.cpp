/*
 * Collects independent helpers for camera geometry, pose copying, random picks, names, debug
 * colours and connection checks. Most work on their arguments alone. The random ones draw from the
 * engine's Random, and CheckConnection drives the web request queue while its caller waits.
 */
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

constexpr std::string_view kRandomAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kCloneMark = "(Clone)";
/// Navigation-area colours step in quarters of the channel's range.
constexpr float kAreaStep = 63.0f / 255.0f;
constexpr Color kFirstAreaColor{0, 0.75f, 1, 0.5f};

}  // namespace

float WholeHalf(int pixels) {
    return static_cast<float>(pixels / 2);  // NOLINT(bugprone-integer-division): the half is meant to be whole
}

// The corners are laid around pos rather than the camera's own position, so a place can be tested
// before the camera moves there. With a 60 degree field of view, a near plane at 0.1 and an aspect
// of 2, h is about 0.058 and w about 0.115.
ClipPlanePoints NearPoints(Vec3 pos, const Camera& camera) {
    const Transform& view = camera.GetTransform();
    const float n = camera.nearClip;
    const float h = std::tan(camera.fieldOfView * 0.5f * 0.017453292f) * n;
    const float w = h * camera.Aspect();
    const Vec3 right = view.Right() * w;
    const Vec3 up = view.Up() * h;
    const Vec3 ahead = pos + view.Forward() * n;
    ClipPlanePoints points;
    points.UpperLeft = ahead - right + up;
    points.UpperRight = ahead + right + up;
    points.LowerLeft = ahead - right - up;
    points.LowerRight = ahead + right - up;
    return points;
}

// Tests the object's position as a single point: a large object centred just outside the view
// counts as unseen, and walls in between are not considered.
bool canSeeObject(const Object& go, const Camera& camera) {
    return Frustum::FromMatrix(camera.ViewProjection()).Contains(go.transform.Position());
}

std::vector<bool> ButtonsStatus(int size) {
    return std::vector<bool>(size > 0 ? static_cast<size_t>(size) : 0, true);
}

bool HasParameter(std::string_view paramName, const Animator& animator) {
    for (const ParameterDef& parameter : animator.Parameters())
        if (parameter.name == paramName) return true;
    return false;
}

// Speed is the fraction of the remaining way, held to 0..1, so 0.25 covers a quarter and a large
// value lands on the target without passing it.
Vec3 MoveObjInNewPosition(Vec3 position, Vec3 newPosition, float Speed) {
    return position + (newPosition - position) * Clamp01(Speed);
}

// World poses are copied from the root down, because moving a parent carries its children along.
// Children are paired by name and the first match wins; one without a match keeps its local pose.
void CopyTransformsRecurse(const Transform& src, Transform& dst) {
    dst.SetPosition(src.Position());
    dst.SetRotation(src.Rotation());
    const Object& source = src.Owner();
    for (const auto& child : dst.Owner().Children()) {
        for (const auto& match : source.Children()) {
            if (match->name != child->name) continue;
            CopyTransformsRecurse(match->transform, child->transform);
            break;
        }
    }
}

// A repeat of the last index moves on by one and wraps: with count 3, drawing 2 after 2 gives 0.
// With count 1 the result is 0 every time.
int GetRandomIndex(int& index, int count) {
    int r = Random::Range(0, count);
    if (r == index) r = r + 1 > count - 1 ? 0 : r + 1;
    index = r;
    return r;
}

std::string GenerateRandomString(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kRandomAlphabet[static_cast<size_t>(Random::Range(0, static_cast<int>(kRandomAlphabet.size())))];
    return text;
}

// Searches from the start after each removal, so a copy of a copy loses both marks.
std::string CorrectName(std::string_view currentName) {
    std::string name(currentName);
    for (size_t at = name.find(kCloneMark); at != std::string::npos; at = name.find(kCloneMark))
        name.erase(at, kCloneMark.size());
    return name;
}

int Bit(int a, int b) {
    const int shift = b & 31;
    return (a & static_cast<int>(1u << shift)) >> shift;
}

// Each channel takes one to four steps from two bits of i. For i = 1 only bit 0 is set, giving
// blue three steps (189/255) and red and green one (63/255). Bits above 5 are ignored, so 65 looks
// like 1.
Color GetAreaColor(int i) {
    if (i == 0) return kFirstAreaColor;
    const float r = static_cast<float>(Bit(i, 4) + 2 * Bit(i, 1) + 1) * kAreaStep;
    const float g = static_cast<float>(Bit(i, 3) + 2 * Bit(i, 2) + 1) * kAreaStep;
    const float b = static_cast<float>(Bit(i, 5) + 2 * Bit(i, 0) + 1) * kAreaStep;
    return {r, g, b, 0.5f};
}

// Sends no request and ignores the address; it reports the device's network flag as text.
// CheckConnection does contact the server.
std::string GetHtmlFromUrl(std::string_view) {
    return Wavebreak::Device::current.networkIsUp ? "connected" : "";
}

constexpr int kConnectionTimeoutSeconds = 5;

// Blocks the caller until this request is done, completing earlier requests on the way.
bool CheckConnection(std::string_view url) {
    WebRequest request(WebQuery{.url = std::string(url), .timeoutSeconds = kConnectionTimeoutSeconds});
    // Every reply arrives, then becomes done one a call, in the order of the requests.
    Web::WaitForReplies();
    while (!request.IsDone()) Web::Update();
    return request.Reply().Succeeded();
}

}  // namespace Halvorn::Brask::Scripts::Helper
