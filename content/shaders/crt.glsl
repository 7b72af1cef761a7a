// The retro-screen overlay: faint scan lines and a soft darkening towards the corners.
void main() {
    vec2 pixel = UV * SCREEN_SIZE;
    float scan = 0.5 + 0.5 * sin(pixel.y * 3.14159);
    vec2 c = UV - vec2(0.5);
    float vignette = smoothstep(0.45, 0.85, length(c * vec2(1.0, 0.9)));
    float dark = scan * 0.035 + vignette * 0.28;
    // Most of the screen it leaves as it is (the odd rows inside the vignette): unwritten.
    if (dark < 0.001) discard;
    FRAG_COLOR = vec4(0.0, 0.0, 0.0, dark) * COLOR;
}
