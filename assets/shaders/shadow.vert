#version 300 es
// Depth from the sun. Defines: SKINNED.
precision highp float;

layout(location = 0) in vec3 aPosition;
#ifdef SKINNED
layout(location = 4) in vec4 aBoneIndices;
layout(location = 5) in vec4 aBoneWeights;
uniform mat4 uBones[MAX_BONES];
#endif

uniform mat4 uViewProjection;
uniform mat4 uWorld;

void main() {
#ifdef SKINNED
    mat4 skin = uBones[int(aBoneIndices.x)] * aBoneWeights.x + uBones[int(aBoneIndices.y)] * aBoneWeights.y +
                uBones[int(aBoneIndices.z)] * aBoneWeights.z + uBones[int(aBoneIndices.w)] * aBoneWeights.w;
    gl_Position = uViewProjection * (skin * vec4(aPosition, 1.0));
#else
    gl_Position = uViewProjection * (uWorld * vec4(aPosition, 1.0));
#endif
}
