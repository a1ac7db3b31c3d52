// Letters and their outlines, from distance fields. aExtra.xy turns a distance into the part of a pixel covered.
#pragma blend Alpha
#pragma depth Off
#pragma cull Off

varying vec2 vUv;
flat varying vec4 vColor;
flat varying vec2 vRamp;

#ifdef VERTEX
void main() {
  gl_Position = uViewProjection * WorldPosition();
  vUv = aUv;
  vColor = aColor;
  vRamp = aExtra.xy;
}
#else
uniform sampler2D _MainTex;

void main() {
  float coverage = clamp(texture(_MainTex, vUv).a * vRamp.x + vRamp.y, 0.0, 1.0);
  outColor = vec4(vColor.rgb, vColor.a * coverage);
}
#endif
