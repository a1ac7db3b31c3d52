// As Lit/Default, with each vertex carried by one bone.

varying vec4 vShaded;

#ifdef VERTEX
uniform mat4 uBones[48];

void main() {
  mat4 bone = uBones[int(aExtra.x)];
  vec4 world = bone * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vShaded = Shade(world, mat3(bone) * aNormal);
}
#else
void main() { outColor = Fogged(vShaded); }
#endif
