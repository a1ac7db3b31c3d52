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
  vColor.a *= FogVisibility(world);
}
#else
void main() { outColor = vColor; }
#endif
