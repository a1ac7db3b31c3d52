// The vertex colour added as light, by its alpha: beams, flashes, force fields.
#pragma blend Add
#pragma depth Test
#pragma cull Off

varying vec4 vColor;

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * WorldPosition();
  vColor = aColor * aTint;
}
#else
void main() { outColor = vColor; }
#endif
