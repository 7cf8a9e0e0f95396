// Shared alpha rule: alpha to coverage softens the edge around the
// threshold; otherwise the alpha test discards at or below it.
float ApplyAlphaRule(float a)
{
    if (alphaToCoverage != 0u) {
        a *= clamp((a - alphaThreshold) / max(fwidth(a), 0.0001) + 0.5, 0.0, 1.0);
        if (a <= 0.0)
            discard;
    } else if (alphaDiscardEnabled != 0u && a <= alphaThreshold) {
        discard;
    }
    return a;
}
