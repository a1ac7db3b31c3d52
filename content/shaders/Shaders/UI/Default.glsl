// Widgets and sprites: the texture times the vertex colour.
#pragma blend Alpha
#pragma depth Off
#pragma cull Off

#include "Sprite"

#ifndef VERTEX
void main() { outColor = SampleSprite(_MainTex, vUv) * vColor; }
#endif
