#include "Common/Dissolve"

uniform float _DissolveDirX, _DissolveDirY;

vec4 Shade(vec4 color, vec2 uv) {
    vec2 point = SpritePoint(uv);
    vec2 direction = vec2(_DissolveDirX, _DissolveDirY);
    float noise = Noise(point);
    if (direction == vec2(0.0)) return Burn(color, noise);
    return Burn(color, mix(DepthAlong(normalize(direction), point), noise, Raggedness));
}
