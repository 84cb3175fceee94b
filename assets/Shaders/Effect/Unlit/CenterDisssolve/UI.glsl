#include "Common/Dissolve"

uniform float _DissolveCenterX, _DissolveCenterY;

vec4 Shade(vec4 color, vec2 uv) {
    vec2 point = SpritePoint(uv);
    return Burn(color, mix(distance(point, vec2(_DissolveCenterX, _DissolveCenterY)), Noise(point), Raggedness));
}
