// A mesh pressed flat along the key light, onto a plane just under y = 0.
#pragma blend Alpha
#pragma depth Once

varying vec4 vColor;

#ifdef VERTEX
void main() {
  vec4 world = WorldPosition();
  world.xyz -= _LightDirection * (world.y + 0.005) / max(_LightDirection.y, 0.1);
  gl_Position = uViewProjection * world;
  vColor = vec4(aTint.rgb, aTint.a * FogVisibility(world));
}
#else
void main() { outColor = vColor; }
#endif
