// The vertex colour blended over what is behind it: shadows, marks on the ground, domes.
#pragma blend Alpha
#pragma depth Test
#pragma cull Off

varying vec4 vColor;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  gl_Position = uViewProjection * world;
  vColor = aColor * aTint;
  vColor.a *= 1.0 - clamp(dot(uFogPlane, world), 0.0, 1.0) * _FogColor.a;
}
#else
void main() { outColor = vColor; }
#endif
