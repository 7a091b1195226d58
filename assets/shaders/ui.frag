#version 300 es
precision highp float;

in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uRoundClip;  // centre xy, half size zw in window pixels; zero size clips nothing
out vec4 fragColor;

void main() {
    if (uRoundClip.z > 0.0) {
        vec2 p = (gl_FragCoord.xy - uRoundClip.xy) / uRoundClip.zw;
        if (dot(p, p) > 1.0) discard;
    }
    fragColor = texture(uTexture, vUv) * vColor;
}
