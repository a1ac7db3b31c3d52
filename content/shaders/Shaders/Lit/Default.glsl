// Solid things in vertex colours, under the key light and in the fog.

varying vec4 vShaded;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  gl_Position = uViewProjection * world;
  vShaded = Shade(world, mat3(aToWorld) * aNormal);
}
#else
void main() { outColor = Fogged(vShaded); }
#endif
