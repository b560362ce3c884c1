#include "dashboards/fmx/iFrm_DashTestesAbertosFMX.h"

#include "dashboards/fmx/TDashboardBarras.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

struct TDefinicaoLinha {
    const char *Painel;
    const char *Titulo;
    const char *Controle;
    QRgb Cor;
    const char *Chave;
};

// The control names keep the house's spelling ("Aguardanto").
constexpr TDefinicaoLinha kDefinicoes[TFrm_DashTestesAbertosFMX::kLinhas] = {
    { "Pnl_Aguardando", "Aguardando Teste", "Lbl_AguardantoTeste", 0xFFA6CAF0, "AGUARDANDO_TESTE" },
    { "Pnl_AguardandoTesteLivre", "Aguardando Teste (Livres)", "Lbl_AguardantoTesteLivre", 0xFFDFDFDF,
        "AGUARDANDO_TESTE_LIVRE" },
    { "Pnl_TesteIniciado", "Teste Iniciado", "Lbl_TesteIniciado", 0xFFAAFFFF, "TESTE_INICIADO" },
    { "Pnl_ErroTeste", "Erro no Teste", "Lbl_ErroTeste", 0xFFFF9595, "ERRO_TESTE" },
    { "Pnl_Errocontestado", "Erro Contestado", "Lbl_ErroContestado", 0xFFFFAC59, "ERRO_CONTESTADO" },
    { "Pnl_Reavaliado", "Reavaliado Após Teste", "Lbl_ReavaliadoAposTeste", 0xFFFFFF80, "REAVALIADO" },
};

} // namespace

TFrm_DashTestesAbertosFMX::TFrm_DashTestesAbertosFMX(QWidget *AOwner)
    : TFrm_DashFiguraTesteFMX(AOwner)
{
    auto *conteudo = static_cast<QVBoxLayout *>(Pnl_Conteudo->layout());
    for (int n = 0; n < kLinhas; ++n) {
        const TDefinicaoLinha &definicao = kDefinicoes[n];
        const QString controle = QString::fromLatin1(definicao.Controle);
        TLinha &linha = FLinhas[n];
        linha.Chave = definicao.Chave;
        linha.Painel = Criar<TPNPanel>(QString::fromLatin1(definicao.Painel), Pnl_Conteudo);
        linha.Painel->setFixedHeight(35);
        linha.Painel->installEventFilter(this);
        // The bar stands behind the texts, outside any layout: its width is the share.
        linha.Barra = Criar<TPNPanel>(controle + u"Shp"_s, linha.Painel);
        TDashboardCartao::Fundo(linha.Barra, definicao.Cor);
        auto *disposicao = new QHBoxLayout(linha.Painel);
        disposicao->setContentsMargins(4, 0, 0, 0);
        disposicao->addWidget(TDashboardCartao::Rotulo(*this, controle + u"Titulo"_s, linha.Painel, 19,
                                  u"Segoe UI Light"_s, QString::fromUtf8(definicao.Titulo)),
            1);
        linha.Qtde = TDashboardCartao::Rotulo(*this, controle + u"Qtd"_s, linha.Painel, 19);
        linha.Perc = TDashboardCartao::Rotulo(*this, controle + u"Perc"_s, linha.Painel, 19);
        linha.Qtde->setFixedWidth(90);
        linha.Perc->setFixedWidth(100);
        for (TPNLabel *rotulo : { linha.Qtde, linha.Perc }) {
            rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            disposicao->addWidget(rotulo);
        }
        conteudo->addWidget(linha.Painel);
    }
    conteudo->addStretch(1);
    Montar();
}

void TFrm_DashTestesAbertosFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_PercTestesAbertos;
    Lbl_Titulo->setText(u"Meus Testes em Aberto"_s);
}

void TFrm_DashTestesAbertosFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarVersao(pTransaction, pQuery, pForce, pPeriodo, pEmpresa,
        [&](int, ordered_json &pDados) { BuildMetaData(*pQuery, pDados); });
}

const char *TFrm_DashTestesAbertosFMX::ChaveDoStatus(int pStatus, const QString &pTipoTarefa)
{
    switch (pStatus) {
    case 1:
        return pTipoTarefa.trimmed() == u"LIVRE"_s ? "AGUARDANDO_TESTE_LIVRE" : "AGUARDANDO_TESTE";
    case 2:
        return "ERRO_TESTE";
    case 3:
        return "REAVALIADO";
    case 6:
        return "ERRO_CONTESTADO";
    case 7:
        return "TESTE_INICIADO";
    default:
        return nullptr;
    }
}

void TFrm_DashTestesAbertosFMX::BuildMetaData(TAbsQuery &pQuery, ordered_json &pDados)
{
    Abrir(pQuery,
        u"select R.STATUS, CASE WHEN RTA.FK_USUARIO_TESTE IS NULL THEN 'LIVRE' ELSE 'VINCULADA' END as "
        "TIPO_TAREFA, COUNT(*) as QTD "_s
            + JuncoesRequisicao() + JuncaoAnalise()
            + u"where (RTA.STATUS_TESTE IN (0,3,5,1,2)) and ((RTA.FK_USUARIO_TESTE = :USUARIO) or "
              "(RTA.FK_USUARIO_TESTE is NULL)) and (RTA.STATUS = :STATUS_ANALISE) and (T.TIPO <> :TIPO) "
              "group by 1,2"_s,
        { { "USUARIO", FUsuario }, { "STATUS_ANALISE", 1 }, { "TIPO", kTipoImportacao } });
    for (; !pQuery.Eof(); pQuery.Next()) {
        const char *chave = ChaveDoStatus(
            pQuery.FieldByName(u"STATUS"_s).AsInteger(), pQuery.FieldByName(u"TIPO_TAREFA"_s).AsString());
        if (!chave)
            continue;
        // A free and a held row of one status both count.
        pDados[chave] = TDashboardCartao::Inteiro(pDados, chave) + pQuery.FieldByName(u"QTD"_s).AsInteger();
    }
    pQuery.Close();
}

void TFrm_DashTestesAbertosFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int soma = Soma();
    for (const TLinha &linha : FLinhas) {
        const int valor = TDashboardCartao::Inteiro(dados, linha.Chave);
        linha.Qtde->setText(QString::number(valor));
        linha.Perc->setText(TDashboardVersao::FormatarPercentual(soma == 0 ? 0.0 : valor * 100.0 / soma));
    }
    AjustarBarras();
}

int TFrm_DashTestesAbertosFMX::Soma() const
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    int soma = 0;
    for (const TLinha &linha : FLinhas)
        soma += TDashboardCartao::Inteiro(dados, linha.Chave);
    return soma;
}

void TFrm_DashTestesAbertosFMX::AjustarBarras()
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int soma = Soma();
    for (const TLinha &linha : FLinhas) {
        if (!linha.Barra)
            return;
        linha.Barra->setGeometry(0, 0,
            TDashboardBarras::LarguraBarra(
                linha.Painel->width(), TDashboardCartao::Inteiro(dados, linha.Chave), soma),
            linha.Painel->height());
        linha.Barra->lower();
    }
}

bool TFrm_DashTestesAbertosFMX::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::Resize)
        for (const TLinha &linha : FLinhas)
            if (pObjeto == linha.Painel) {
                AjustarBarras();
                break;
            }
    return TFrm_DashFiguraTesteFMX::eventFilter(pObjeto, pEvento);
}
