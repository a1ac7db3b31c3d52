// The bare vertex colour, which neither light nor fog reaches.
#pragma cull Off

varying vec3 vColor;

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * WorldPosition();
  vColor = aColor.rgb * aTint.rgb;
}
#else
void main() { outColor = vec4(vColor, 1.0); }
#endif
