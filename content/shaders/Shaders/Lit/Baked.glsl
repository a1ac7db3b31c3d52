// As Lit/Default, looping a range of baked frames. Each frame is a row of _Frames and each vertex a column: its
// position over [-_FrameReach, _FrameReach] on each axis, and in w its normal folded onto an octahedron, a byte for
// each of the two coordinates.
#pragma instanced _OffsetSeconds _StartFrame _EndFrame _FrameCount

varying vec4 vShaded;

#ifdef VERTEX
uniform highp usampler2D _Frames;
uniform float _FrameReach;
uniform float _FramesPerSecond;

vec3 Unfolded(uint bytes) {
  vec2 folded = (vec2(uvec2(bytes, bytes >> 8u) & 255u) - 127.0) / 127.0;
  vec3 normal = vec3(folded, 1.0 - abs(folded.x) - abs(folded.y));
  float below = max(-normal.z, 0.0);
  normal.xy += mix(vec2(below), vec2(-below), greaterThanEqual(normal.xy, vec2(0.0)));
  return normal;
}

void main() {
  float played = floor((aAge + aFloats.x) * _FramesPerSecond);
  float frame = min(aFloats.y + floor(mod(played + 0.5, max(aFloats.w, 1.0))), aFloats.z);
  uvec4 baked = texelFetch(_Frames, ivec2(gl_VertexID, int(frame)), 0);
  vec3 position = vec3(baked.xyz) * (_FrameReach / 32767.5) - _FrameReach;

  vec4 world = aToWorld * vec4(position, 1.0);
  gl_Position = uViewProjection * world;
  vShaded = Shade(world, mat3(aToWorld) * Unfolded(baked.w));
}
#else
void main() { outColor = Fogged(vShaded); }
#endif
