vec4 Shade(vec4 color, vec2 uv) {
    float brightness = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(brightness), color.a);
}
