#include "dashboards/fmx/TDashboardBarras.h"

#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "widgets/TPNControles.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

void Fundo(QWidget *pWidget, QRgb pCor)
{
    pWidget->setAutoFillBackground(true);
    QPalette paleta = pWidget->palette();
    paleta.setColor(QPalette::Window, QColor::fromRgba(pCor));
    pWidget->setPalette(paleta);
}

// A count pLargura wide and a percentage 100 wide, right-aligned, at the end of pDisposicao.
void Numeros(QHBoxLayout &pDisposicao, TPNLabel *pQtde, TPNLabel *pPerc, int pLargura)
{
    pQtde->setFixedWidth(pLargura);
    pPerc->setFixedWidth(100);
    for (TPNLabel *rotulo : { pQtde, pPerc }) {
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pDisposicao.addWidget(rotulo);
    }
}

} // namespace

TDashboardBarras::TDashboardBarras(TPNComponentOwner &pDono, QWidget *pPai, int pLarguraQtde)
    : QObject(pPai)
    , FDono(pDono)
    , FPai(pPai)
    , FLarguraQtde(pLarguraQtde)
{
}

const TLinhaBarra &TDashboardBarras::Linha(const TNomesLinhaBarra &pNomes, QRgb pCor)
{
    TLinhaBarra linha;
    linha.Chave = pNomes.Chave;
    linha.Painel = FDono.Criar<TPNPanel>(pNomes.Painel, FPai);
    auto *disposicao = new QHBoxLayout(linha.Painel);
    disposicao->setContentsMargins(0, 0, 0, 0);
    linha.BarraPainel = FDono.Criar<TPNPanel>(pNomes.Painel + u"Barra"_s, linha.Painel);
    linha.BarraPainel->setMinimumHeight(30);
    linha.BarraPainel->installEventFilter(this);
    // The bar stands behind the caption, outside any layout: its width is the share.
    linha.Barra = FDono.Criar<TPNPanel>(pNomes.Barra, linha.BarraPainel);
    Fundo(linha.Barra, pCor);
    auto *sobre = new QHBoxLayout(linha.BarraPainel);
    sobre->setContentsMargins(4, 0, 0, 0);
    sobre->addWidget(TDashboardCartao::Rotulo(
        FDono, pNomes.Painel + u"Titulo"_s, linha.BarraPainel, 19, u"Segoe UI Light"_s, pNomes.Titulo));
    disposicao->addWidget(linha.BarraPainel, 10);
    auto *numeros = new QWidget(linha.Painel);
    auto *colunas = new QHBoxLayout(numeros);
    colunas->setContentsMargins(0, 0, 0, 0);
    linha.Qtde = TDashboardCartao::Rotulo(FDono, pNomes.Qtde, numeros, 19);
    linha.Perc = TDashboardCartao::Rotulo(FDono, pNomes.Perc, numeros, 19);
    Numeros(*colunas, linha.Qtde, linha.Perc, FLarguraQtde);
    disposicao->addWidget(numeros, 3);
    FLinhas.push_back(linha);
    return FLinhas.back();
}

TPNPanel *TDashboardBarras::LinhaTotal(TPNLabel *&pTotal, TPNLabel *&pPerc)
{
    auto *painel = FDono.Criar<TPNPanel>(u"Pnl_Total"_s, FPai);
    auto *disposicao = new QHBoxLayout(painel);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(
        TDashboardCartao::Rotulo(FDono, u"Lbl_TotalTitulo"_s, painel, 19, u"Segoe UI Light"_s, u"Total"_s),
        10);
    pTotal = TDashboardCartao::Rotulo(FDono, u"Lbl_Total"_s, painel, 19);
    pPerc = TDashboardCartao::Rotulo(FDono, u"Lbl_TotalPerc"_s, painel, 19);
    Numeros(*disposicao, pTotal, pPerc, FLarguraQtde);
    return painel;
}

int TDashboardBarras::LarguraBarra(int pLargura, int pParte, int pTotal)
{
    if (pTotal == 0)
        return kLarguraMinima;
    return std::max(kLarguraMinima, int(qint64(pLargura) * pParte / pTotal));
}

void TDashboardBarras::Mostrar(const ordered_json &pDados, int pTotal)
{
    FDados = pDados;
    FTotal = pTotal;
    for (const TLinhaBarra &linha : FLinhas) {
        const int parte = TDashboardCartao::Inteiro(pDados, linha.Chave);
        linha.Qtde->setText(QString::number(parte));
        linha.Perc->setText(TDashboardVersao::FormatarPercentual(pTotal == 0 ? 0.0 : parte * 100.0 / pTotal));
    }
    AjustarBarras();
}

void TDashboardBarras::AjustarBarras()
{
    for (const TLinhaBarra &linha : FLinhas) {
        linha.Barra->setGeometry(0, 0,
            LarguraBarra(linha.BarraPainel->width(), TDashboardCartao::Inteiro(FDados, linha.Chave), FTotal),
            linha.BarraPainel->height());
        linha.Barra->lower();
    }
}

bool TDashboardBarras::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::Resize)
        for (const TLinhaBarra &linha : FLinhas)
            if (pObjeto == linha.BarraPainel) {
                AjustarBarras();
                break;
            }
    return QObject::eventFilter(pObjeto, pEvento);
}
