#include "dashboards/fmx/iFrm_DashTesteAnaliseFMX.h"

#include "core/TPN_Geral.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashTesteAnaliseFMX::TFrm_DashTesteAnaliseFMX(QWidget *AOwner)
    : TFrm_DashTesteFMX(AOwner)
{
    Pnl_Aguardando = Linha(u"Pnl_Aguardando"_s, u"Aguardando Analise"_s, 0xFFC8C8C8, Pnl_AguardandoBarra,
        Lbl_AguardAnaliseShp, Lbl_AguardAnaliseQtd, Lbl_AguardAnalisePerc, u"Lbl_AguardAnaliseQtd"_s,
        u"Lbl_AguardAnalisePerc"_s, u"Lbl_AguardAnaliseShp"_s);
    Pnl_Aprovadas = Linha(u"Pnl_Aprovadas"_s, u"Aprovadas"_s, 0xFF84CBDE, Pnl_AprovadasBarra,
        Lbl_AprovadasShp, Lbl_AprovadasQtd, Lbl_AprovadasPerc, u"Lbl_AprovadasQtd"_s, u"Lbl_AprovadasPerc"_s,
        u"Lbl_AprovadasShp"_s);
    Pnl_Total = Criar<TPNPanel>(u"Pnl_Total"_s, Pnl_Conteudo);
    auto *total = new QHBoxLayout(Pnl_Total);
    total->setContentsMargins(0, 0, 0, 0);
    total->addWidget(
        TDashboardCartao::Rotulo(*this, u"Lbl_TotalTitulo"_s, Pnl_Total, 19, u"Segoe UI Light"_s, u"Total"_s),
        10);
    Lbl_Total = TDashboardCartao::Rotulo(*this, u"Lbl_Total"_s, Pnl_Total, 19);
    Lbl_TotalPerc = TDashboardCartao::Rotulo(*this, u"Lbl_TotalPerc"_s, Pnl_Total, 19);
    Lbl_Total->setFixedWidth(80);
    Lbl_TotalPerc->setFixedWidth(100);
    for (TPNLabel *rotulo : { Lbl_Total, Lbl_TotalPerc }) {
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->addWidget(rotulo);
    }
    auto *conteudo = static_cast<QVBoxLayout *>(Pnl_Conteudo->layout());
    conteudo->addWidget(Pnl_Aguardando);
    conteudo->addWidget(Pnl_Aprovadas);
    conteudo->addStretch(1);
    conteudo->addWidget(Pnl_Total);
    Montar();
}

TPNPanel *TFrm_DashTesteAnaliseFMX::Linha(const QString &pNome, const QString &pTitulo, QRgb pCor,
    TPNPanel *&pBarraPainel, TPNPanel *&pBarra, TPNLabel *&pQtde, TPNLabel *&pPerc, const QString &pQtdeNome,
    const QString &pPercNome, const QString &pBarraNome)
{
    auto *linha = Criar<TPNPanel>(pNome, Pnl_Conteudo);
    auto *disposicao = new QHBoxLayout(linha);
    disposicao->setContentsMargins(0, 0, 0, 0);
    pBarraPainel = Criar<TPNPanel>(pNome + u"Barra"_s, linha);
    pBarraPainel->setMinimumHeight(30);
    pBarraPainel->installEventFilter(this);
    // The bar stands behind the caption, outside any layout: its width is the share.
    pBarra = Criar<TPNPanel>(pBarraNome, pBarraPainel);
    TDashboardCartao::Fundo(pBarra, pCor);
    TPNLabel *titulo = TDashboardCartao::Rotulo(
        *this, pNome + u"Titulo"_s, pBarraPainel, 19, u"Segoe UI Light"_s, pTitulo);
    auto *sobre = new QHBoxLayout(pBarraPainel);
    sobre->setContentsMargins(4, 0, 0, 0);
    sobre->addWidget(titulo);
    disposicao->addWidget(pBarraPainel, 10);
    auto *numeros = new QWidget(linha);
    auto *colunas = new QHBoxLayout(numeros);
    colunas->setContentsMargins(0, 0, 0, 0);
    pQtde = TDashboardCartao::Rotulo(*this, pQtdeNome, numeros, 19);
    pPerc = TDashboardCartao::Rotulo(*this, pPercNome, numeros, 19);
    pQtde->setFixedWidth(80);
    pPerc->setFixedWidth(100);
    for (TPNLabel *rotulo : { pQtde, pPerc }) {
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colunas->addWidget(rotulo);
    }
    disposicao->addWidget(numeros, 3);
    return linha;
}

void TFrm_DashTesteAnaliseFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_TarefasAnalise;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(9079432);
    Lbl_Titulo->setText(u"Análises de Testes"_s);
}

void TFrm_DashTesteAnaliseFMX::BuildMetaData(TAbsTransaction *, TAbsQuery *pQuery, int, ordered_json &pDados)
{
    Abrir(*pQuery,
        u"select count(*) as TOTAL, sum(case when RTA.STATUS in (1) then 1 else 0 end) as TOTAL_APROVADO, "
        "sum(case when ((RTA.STATUS in (0)) or (RTA.STATUS is NULL)) then 1 else 0 end) as "
        "TOTAL_AGUARD_ANALISE "
        "from REQUISICAO RQ left join REQUISICAO_TESTE_ANALISE RTA on RTA.ID = (select first 1 rta2.id from "
        "REQUISICAO_TESTE_ANALISE rta2 where rta2.FK_REQUISICAO = RQ.ID Order By rta2.ID DESC) "
        "left join TAREFA_REQUISICAO TR on RQ.ID = TR.FK_REQUISICAO left join TAREFA T on T.ID = "
        "TR.FK_TAREFA "
        "where (T.TIPO <> 2) and (RQ.STATUS in (1,3,6,7,2))"_s);
    for (const char *campo : { "TOTAL", "TOTAL_APROVADO", "TOTAL_AGUARD_ANALISE" })
        pDados[campo] = pQuery->FieldByName(QString::fromLatin1(campo)).AsInteger();
    pQuery->Close();
}

void TFrm_DashTesteAnaliseFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int total = TDashboardCartao::Inteiro(dados, "TOTAL");
    Lbl_Total->setText(QString::number(total));
    for (const auto &[rotulo, perc, chave] :
        { std::tuple { Lbl_AprovadasQtd, Lbl_AprovadasPerc, "TOTAL_APROVADO" },
            std::tuple { Lbl_AguardAnaliseQtd, Lbl_AguardAnalisePerc, "TOTAL_AGUARD_ANALISE" } }) {
        const int parte = TDashboardCartao::Inteiro(dados, chave);
        rotulo->setText(QString::number(parte));
        perc->setText(TDashboardVersao::FormatarPercentual(total == 0 ? 0.0 : parte * 100.0 / total));
    }
    Lbl_TotalPerc->setText(total == 0 ? u"0,0%"_s : u"100%"_s);
    AjustarBarras();
}

void TFrm_DashTesteAnaliseFMX::AjustarBarras()
{
    if (!Lbl_AprovadasShp)
        return;
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int total = TDashboardCartao::Inteiro(dados, "TOTAL");
    for (const auto &[painel, barra, chave] :
        { std::tuple { Pnl_AguardandoBarra, Lbl_AguardAnaliseShp, "TOTAL_AGUARD_ANALISE" },
            std::tuple { Pnl_AprovadasBarra, Lbl_AprovadasShp, "TOTAL_APROVADO" } }) {
        barra->setGeometry(0, 0,
            TDashboardCartao::LarguraBarra(painel->width(), TDashboardCartao::Inteiro(dados, chave), total),
            painel->height());
        barra->lower();
    }
}

bool TFrm_DashTesteAnaliseFMX::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::Resize
        && (pObjeto == Pnl_AguardandoBarra || pObjeto == Pnl_AprovadasBarra))
        AjustarBarras();
    return TFrm_DashTesteFMX::eventFilter(pObjeto, pEvento);
}
