// An after-hit line of the aim guide: soft across its width, with dashes that run from its start
// toward its end and fade out along the way. UV.x runs 0 to 1 along the line, UV.y 0 to 1 across.
uniform float length_units = 100.0;
uniform float dash = 14.0;
uniform float speed = 40.0;

void main() {
    float across = 1.0 - smoothstep(0.35, 1.0, abs(UV.y * 2.0 - 1.0));
    float run = fract((UV.x * length_units - TIME * speed) / dash);
    float dashes = 0.55 + 0.45 * smoothstep(0.1, 0.3, run) * (1.0 - smoothstep(0.6, 0.8, run));
    float tail = 1.0 - 0.75 * UV.x;
    FRAG_COLOR = vec4(COLOR.rgb, COLOR.a * across * dashes * tail);
}
