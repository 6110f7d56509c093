/*
 * Turns a 0 to 100 level into an image's fill and colour. The level is kept as a fraction from 0
 * to 1 and written out by Aplicar, so both setters end there. The picture's own band is applied
 * only at that point.
 */
#include "game/core/StatusBar.h"

#include "engine/core/Error.h"

namespace zunko
{

void StatusBar::Awake()
{
    engine::Image* img = image.Get();
    if (!img || img->type != engine::Image::Type::FILLED)
        throw engine::Error(
            "A propriedade image.type necessita receber o valor Image.Type.Filled, por favor altere "
            "as propriedade da Image.");
    const float faixa = fillCheio - fillVazio;
    // Undoes Aplicar's mapping: with a band of 0.2 to 0.8, a fill of 0.5 gives level 0.5. An empty
    // band would divide by zero.
    fillAmountLocal =
        faixa != 0 ? engine::math::Clamp01((img->fillAmount - fillVazio) / faixa) : img->fillAmount;
    SetPercentage();
}

void StatusBar::SetPercentage(float percentage)
{
    if (percentage < 0 || percentage > 100)
        return;
    fillAmountLocal = percentage / 100;
    Aplicar();
}

void StatusBar::SetPercentage()
{
    Aplicar();
}

void StatusBar::Aplicar()
{
    engine::Image* img = image.Get();
    if (!img)
        return;
    img->fillAmount = fillVazio + (fillCheio - fillVazio) * fillAmountLocal;
    img->color = GetColor();
}

engine::Color StatusBar::GetColor() const
{
    engine::Image* img = image.Get();
    if (colors.empty())
        return img ? img->color : engine::Color::White();
    const float nivel = fillAmountLocal * 100;
    engine::Color cor = colors.front().color;
    float limite = colors.front().percent;
    // Picks the smallest threshold not below the level: with 100, 50 and 20, level 35 takes 50's
    // colour.
    for (std::size_t i = 1; i < colors.size(); ++i)
        if (nivel <= colors[i].percent && colors[i].percent < limite)
        {
            cor = colors[i].color;
            limite = colors[i].percent;
        }
    return cor;
}

} // namespace zunko
