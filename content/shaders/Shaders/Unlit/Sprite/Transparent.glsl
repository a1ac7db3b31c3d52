// A texture times the vertex colour, blended over what is behind it and hidden by what is in front.
#pragma blend Alpha
#pragma depth Test
#pragma cull Off
#pragma default _MainTex_ST 1 1 0 0

#define TILED
#include "Sprite"

#ifndef VERTEX
void main() { outColor = SampleSprite(_MainTex, vUv) * vColor; }
#endif
