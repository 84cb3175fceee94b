uniform vec4 _UVRect;

// From (0, 0) at the sprite's bottom-left corner to (1, 1) at its top-right one.
vec2 SpritePoint(vec2 uv) { return (uv - _UVRect.xy) / (_UVRect.zw - _UVRect.xy); }

// How far a front moving along the unit direction has come when it reaches the point.
float DepthAlong(vec2 direction, vec2 point) {
    return dot(point - 0.5, direction) + 0.5 * (abs(direction.x) + abs(direction.y));
}
