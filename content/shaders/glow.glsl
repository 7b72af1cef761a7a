// Plain textured drawing; effects give it an additive blend for light.
void main() { FRAG_COLOR = texture(TEXTURE, UV) * COLOR; }
