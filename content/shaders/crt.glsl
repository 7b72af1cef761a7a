// The retro-screen overlay: faint scan lines on the even rows (from the top) and a soft darkening
// towards the corners from `vignette_start` out, heights counted `vignette_squash` shorter.
uniform float vignette_start = 0.45;
uniform float vignette_squash = 0.9;

void main() {
    vec2 pixel = UV * SCREEN_SIZE;
    float scan = 0.5 + 0.5 * sin(pixel.y * 3.14159);
    vec2 c = UV - vec2(0.5);
    float vignette = smoothstep(vignette_start, 0.85, length(c * vec2(1.0, vignette_squash)));
    float dark = scan * 0.035 + vignette * 0.28;
    FRAG_COLOR = vec4(0.0, 0.0, 0.0, dark) * COLOR;
}
