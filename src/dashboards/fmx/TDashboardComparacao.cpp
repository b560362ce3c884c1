#include "dashboards/fmx/TDashboardComparacao.h"

#include "dashboards/fmx/TDashboardCartao.h"
#include "widgets/TPNControles.h"

#include <QHBoxLayout>
#include <QLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TDashboardComparacao::TDashboardComparacao(TPNComponentOwner &pDono, QWidget *pConteudo,
    const QString &pNomeTotal, const QString &pNomeAnterior, int pTamanho)
    : Total(TDashboardCartao::Rotulo(pDono, pNomeTotal, pConteudo, pTamanho))
{
    Total->setAlignment(Qt::AlignCenter);
    pConteudo->layout()->addWidget(Total);
    auto *linha = new QWidget(pConteudo);
    linha->setObjectName(u"LinearLayout1"_s);
    linha->setFixedHeight(30);
    auto *disposicao = new QHBoxLayout(linha);
    disposicao->setContentsMargins(5, 0, 0, 0);
    Anterior = TDashboardCartao::Rotulo(
        pDono, u"Lbl_Anterior"_s, linha, 14, u"Segoe UI Light"_s, u"vs versão anterior"_s);
    TotalAnterior = TDashboardCartao::Rotulo(pDono, pNomeAnterior, linha, 14);
    TotalAnterior->setAlignment(Qt::AlignCenter);
    Percentual = TDashboardCartao::Rotulo(pDono, u"Lbl_Percentual"_s, linha, 14);
    Percentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Seta = TDashboardCartao::Rotulo(pDono, u"Lbl_Seta"_s, linha, 14);
    Seta->setFixedWidth(20);
    Seta->setAlignment(Qt::AlignCenter);
    disposicao->addWidget(Anterior);
    disposicao->addWidget(TotalAnterior);
    disposicao->addWidget(Percentual, 1);
    disposicao->addWidget(Seta);
    pConteudo->layout()->addWidget(linha);
}

void TDashboardComparacao::Comparar(TAbsTransaction &pTransaction, int pVersao, ordered_json &pDados,
    const char *pAtual, const char *pAnterior, const std::function<ordered_json(int)> &pFigura)
{
    const QList<TVersaoPar> par = TDashboardVersao::ParVersao(pTransaction, pVersao);
    pDados[pAtual] = pFigura(par[0].ID);
    pDados[pAnterior] = pFigura(par[1].ID);
    pDados["PERCENTUAL"] = TDashboardVersao::Percentual(
        TDashboardVersao::Numero(pDados, pAtual), TDashboardVersao::Numero(pDados, pAnterior));
}

void TDashboardComparacao::Mostrar(const ordered_json &pDados, const char *pAtual, const char *pAnterior,
    const std::function<QString(double)> &pTexto, QColor pSubida, QColor pDescida) const
{
    Total->setText(pTexto(TDashboardVersao::Numero(pDados, pAtual)));
    TotalAnterior->setText(pTexto(TDashboardVersao::Numero(pDados, pAnterior)));
    TDashboardVersao::MostrarComparacao(Percentual, Seta, pDados, pSubida, pDescida);
}
