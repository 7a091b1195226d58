#version 300 es
// Meshes lit by the sun, the sky and a few point lights. Defines: SKINNED (bone matrices), SHADOWS.
precision highp float;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef SKINNED
layout(location = 4) in vec4 aBoneIndices;
layout(location = 5) in vec4 aBoneWeights;
uniform mat4 uBones[MAX_BONES];
#endif

uniform mat4 uViewProjection;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;  // scale xy, offset zw
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowNormalBias;
out vec4 vShadowPosition;
#endif

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
#ifdef SKINNED
    mat4 skin = uBones[int(aBoneIndices.x)] * aBoneWeights.x + uBones[int(aBoneIndices.y)] * aBoneWeights.y +
                uBones[int(aBoneIndices.z)] * aBoneWeights.z + uBones[int(aBoneIndices.w)] * aBoneWeights.w;
    vec4 world = skin * vec4(aPosition, 1.0);
    vec3 normal = mat3(skin) * aNormal;
#else
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vec3 normal = uNormalMatrix * aNormal;
#endif
    vWorldPosition = world.xyz;
    vNormal = normalize(normal);
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
#ifdef SHADOWS
    // Pushing the lookup out along the normal keeps lit faces from shadowing themselves.
    vShadowPosition = uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalBias, 1.0);
#endif
    gl_Position = uViewProjection * world;
}
