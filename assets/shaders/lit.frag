#version 300 es
// Defines: UNLIT (colour, texture and fog only), SHADOWS, SOFT_SHADOWS, CUTOUT, POINT_LIGHTS n.
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#ifdef SHADOWS
in vec4 vShadowPosition;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
uniform float uReceiveShadows;
uniform vec3 uShadowFade;  // start, length, 1 when on
#endif

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform float uCutoff;
uniform vec3 uCameraPosition;

uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;      // colour times intensity
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec4 uFog;  // colour rgb, on
uniform vec2 uFogRange;

#if POINT_LIGHTS > 0
uniform int uPointCount;
uniform vec4 uPointPositions[POINT_LIGHTS];  // xyz, range
uniform vec3 uPointColors[POINT_LIGHTS];
#endif

out vec4 fragColor;

const float kWrap = 0.25;  // light wraps a little past the terminator, softening the dark side

#ifdef SHADOWS
float SunShadow() {
    vec3 p = vShadowPosition.xyz / vShadowPosition.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel * 1.5, p.z));
    float lit = sum / 9.0;
#else
    vec2 o = uShadowTexel * 0.5;
    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z)));
#endif
    float distance = length(vWorldPosition - uCameraPosition);
    float fade = clamp((distance - uShadowFade.x) / uShadowFade.y, 0.0, 1.0);
    return mix(lit, 1.0, fade);
}
#endif

// The sky seen from an upward face is half zenith, half horizon; a downward face sees the ground.
vec3 SkyLight(vec3 n) {
    vec3 above = mix(uSkyHorizon, uSkyTop, 0.5);
    return n.y >= 0.0 ? mix(uSkyHorizon, above, n.y) : mix(uSkyHorizon, uSkyGround, -n.y);
}

void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor * vColor;
#ifdef CUTOUT
    if (albedo.a < uCutoff) discard;
#endif
    vec3 toCamera = uCameraPosition - vWorldPosition;
    float distance = length(toCamera);
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = toCamera / max(distance, 1e-4);
    float sun = max((dot(n, uSunDirection) + kWrap) / (1.0 + kWrap), 0.0);
    float shadow = 1.0;
#ifdef SHADOWS
    shadow = mix(1.0, SunShadow(), uShadowStrength * uReceiveShadows);
#endif
    vec3 h = normalize(uSunDirection + v);
    float power = exp2(10.0 * uSmoothness + 1.0);
    float highlight = pow(max(dot(n, h), 0.0), power) * uSmoothness * step(0.0, dot(n, uSunDirection));
    vec3 light = SkyLight(n) + uSunColor * (sun * shadow);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPositions[i].xyz - vWorldPosition;
        float d = length(toLight);
        float falloff = clamp(1.0 - (d * d) / (uPointPositions[i].w * uPointPositions[i].w), 0.0, 1.0);
        light += uPointColors[i] * (falloff * falloff * max(dot(n, toLight / max(d, 1e-4)), 0.0));
    }
#endif
    vec3 color = albedo.rgb * light + uSunColor * (highlight * shadow);
#endif
    color += uEmission;
    float fog = uFog.w * clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(color, uFog.rgb, fog), albedo.a);
}
