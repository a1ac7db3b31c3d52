// Plants that lean in the wind of an AtsMobileVegatation, the more the higher above the ground. A material for grass
// sets _Grass to 1.

varying vec4 vShaded;

#ifdef VERTEX
uniform vec4 _Wind, _GrassWind;  // xyz: the push; w: the lean for each unit of height
uniform float _Grass;

void main() {
  vec4 wind = mix(_Wind, _GrassWind, _Grass);
  vec4 world = WorldPosition();
  world.xyz += wind.xyz * wind.w * max(world.y, 0.0) * 0.1;
  gl_Position = uViewProjection * world;
  vShaded = Shade(world, mat3(aToWorld) * aNormal);
}
#else
void main() { outColor = Fogged(vShaded); }
#endif
