#include "dashboards/fmx/TDashboardCartao.h"

#include "core/TPN_Numeric.h"
#include "widgets/TPNControles.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

using nlohmann::ordered_json;

TPNLabel *TDashboardCartao::Rotulo(TPNComponentOwner &pDono, const QString &pNome, QWidget *pPai,
    int pTamanho, const QString &pFamilia, const QString &pTexto)
{
    auto *rotulo = pDono.Criar<TPNLabel>(pNome, pPai);
    QFont fonte(pFamilia);
    fonte.setPixelSize(pTamanho);
    rotulo->setFont(fonte);
    rotulo->setText(pTexto);
    return rotulo;
}

void TDashboardCartao::Colorir(QWidget *pWidget, QRgb pCor)
{
    QPalette paleta = pWidget->palette();
    paleta.setColor(QPalette::WindowText, QColor::fromRgba(pCor));
    pWidget->setPalette(paleta);
}

const ordered_json &TDashboardCartao::Dados(const ordered_json &pDocumento, const char *pChave)
{
    static const ordered_json vazio = ordered_json::object();
    if (!pDocumento.is_object())
        return vazio;
    const auto item = pDocumento.find(pChave);
    return item != pDocumento.end() ? *item : vazio;
}

QString TDashboardCartao::Texto(const ordered_json &pDados, const std::string &pChave)
{
    const auto item = pDados.find(pChave);
    if (item == pDados.end())
        return QString();
    if (item->is_string())
        return QString::fromStdString(item->get<std::string>());
    if (item->is_number())
        return QString::number(item->get<long long>());
    return QString();
}

int TDashboardCartao::Inteiro(const ordered_json &pDados, const std::string &pChave)
{
    const auto item = pDados.find(pChave);
    if (item == pDados.end())
        return 0;
    if (item->is_number())
        return item->get<int>();
    return item->is_string() ? QString::fromStdString(item->get<std::string>()).toInt() : 0;
}

QString TDashboardCartao::Participacao(double pParte, double pTotal)
{
    const double percentual = TPN_Numeric::Arredondar(TPN_Numeric::GetPerc(pTotal, pParte), 1, true);
    return Rtl::FloatToStr(percentual, FormatoBrasileiro()) + u'%';
}

void TDashboardCartao::Fundo(QWidget *pWidget, QRgb pCor)
{
    pWidget->setAutoFillBackground(true);
    QPalette paleta = pWidget->palette();
    paleta.setColor(QPalette::Window, QColor::fromRgba(pCor));
    pWidget->setPalette(paleta);
}

Rtl::TFormatSettings TDashboardCartao::FormatoBrasileiro()
{
    Rtl::TFormatSettings formato = Rtl::DefaultFormatSettings();
    formato.DecimalSeparator = u',';
    formato.ThousandSeparator = u'.';
    return formato;
}
