// As Lit/Default, looping a range of baked frames. Each frame is a row of _Frames and each vertex a column: its
// position, and in w its normal as three bytes.
#pragma instanced _OffsetSeconds _StartFrame _EndFrame _FrameCount

varying vec4 vShaded;

#ifdef VERTEX
uniform highp sampler2D _Frames;
uniform float _FramesPerSecond;

void main() {
  float played = floor((aAge + aFloats.x) * _FramesPerSecond);
  float frame = min(aFloats.y + floor(mod(played + 0.5, max(aFloats.w, 1.0))), aFloats.z);
  vec4 baked = texelFetch(_Frames, ivec2(gl_VertexID, int(frame)), 0);
  vec3 normal = vec3(ivec3(baked.w) >> ivec3(0, 8, 16) & 255) - 127.0;

  vec4 world = aToWorld * vec4(baked.xyz, 1.0);
  gl_Position = uViewProjection * world;
  vShaded = Shade(world, mat3(aToWorld) * normal);
}
#else
void main() { outColor = Fogged(vShaded); }
#endif
