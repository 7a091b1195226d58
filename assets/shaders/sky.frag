#version 300 es
// The sky gradient behind everything, with the sun's disc.
precision highp float;

in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunDisc;
out vec4 fragColor;

void main() {
    vec2 ndc = vUv * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.55)) : mix(uSkyHorizon, uSkyGround, pow(-up, 0.8));
    float toSun = max(dot(direction, uSunDirection), 0.0);
    color += uSunDisc * (uSunColor * (smoothstep(0.9990, 0.9995, toSun) * 1.5 + pow(toSun, 64.0) * 0.25));
    fragColor = vec4(color, 1.0);
}
