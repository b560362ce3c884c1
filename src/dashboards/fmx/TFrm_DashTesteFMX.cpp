#include "dashboards/fmx/TFrm_DashTesteFMX.h"

#include "core/Rtl_Format.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QGridLayout>
#include <QLayout>

#include <memory>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

TFrm_DashTesteFMX::TFrm_DashTesteFMX(QWidget *AOwner)
    : TFrm_ItemDashboardFMX(AOwner)
    , Lbl_SemInformacoes(TDashboardCartao::Rotulo(
          *this, u"Lbl_SemInformacoes"_s, Pnl_Conteudo, 19, u"Segoe UI Light"_s, u"Sem Informações"_s))
{
    Lbl_SemInformacoes->hide();
}

void TFrm_DashTesteFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarVersao(pTransaction, pQuery, pForce, pPeriodo, pEmpresa,
        [&](int pVersao, ordered_json &pDados) { BuildMetaData(pTransaction, pQuery, pVersao, pDados); });
}

void TFrm_DashTesteFMX::Abrir(TAbsQuery &pQuery, const QString &pSQL)
{
    pQuery.Close();
    pQuery.SQL().SetText(pSQL);
    pQuery.Open();
}

int TFrm_DashTesteFMX::Contar(
    TAbsTransaction &pTransaction, const QString &pSQL, std::optional<int> pParametro)
{
    std::unique_ptr<TAbsQuery> consulta(pTransaction.GetNewAbsQuery());
    consulta->SQL().SetText(pSQL);
    if (pParametro)
        consulta->ParamByName(u"ID"_s).SetAsInteger(*pParametro);
    consulta->Open();
    const int total = consulta->Fields(0)->AsInteger();
    consulta->Close();
    return total;
}

int TFrm_DashTesteFMX::VersaoAtual(TAbsTransaction &pTransaction, int pVersao)
{
    return TDashboardVersao::ParVersao(pTransaction, pVersao).first().ID;
}

// ---------------------------------------------------------------------------------------------

TFrm_DashTabelaTesterFMX::TFrm_DashTabelaTesterFMX(
    QWidget *AOwner, std::vector<TColunaTester> pColunas, int pLarguraTester, int pLarguraColuna)
    : TFrm_DashTesteFMX(AOwner)
    , FColunas(std::move(pColunas))
{
    auto *grade = new QWidget(Pnl_Conteudo);
    auto *disposicao = new QGridLayout(grade);
    disposicao->setContentsMargins(0, 0, 0, 0);
    auto *topo = Criar<TPNPanel>(u"Pnl_Topo"_s, grade);
    disposicao->addWidget(topo, 0, 0, 1, int(FColunas.size()));
    for (int coluna = 0; coluna < int(FColunas.size()); ++coluna) {
        const TColunaTester &c = FColunas[coluna];
        disposicao->addWidget(
            TDashboardCartao::Rotulo(*this, u"Lbl_Topo"_s + QString::fromLatin1(c.Rotulo).mid(4), grade, 16,
                u"Segoe UI Semibold"_s, QString::fromUtf8(c.Titulo)),
            0, coluna);
        // The design widths share out the card's width; a narrow card shrinks the columns down
        // to their titles instead of widening the page past its window.
        disposicao->setColumnStretch(coluna, coluna == 0 ? pLarguraTester : pLarguraColuna);
        for (int n = 1; n <= kLinhas; ++n)
            disposicao->addWidget(TDashboardCartao::Rotulo(
                                      *this, QString::fromLatin1(c.Rotulo) + QString::number(n), grade, 16),
                n, coluna);
    }
    Pnl_Conteudo->layout()->addWidget(grade);
}

TPNLabel *TFrm_DashTabelaTesterFMX::Celula(const QString &pPrefixo, int n) const
{
    return qobject_cast<TPNLabel *>(FindComponent(pPrefixo + QString::number(n)));
}

void TFrm_DashTabelaTesterFMX::ListarTesters(TAbsTransaction &pTransaction, TAbsQuery &pQuery,
    const QString &pSQL, const QString &pContagem, const std::vector<std::pair<int, const char *>> &pTipos,
    const QString &pTotal, ordered_json &pDados)
{
    Abrir(pQuery, pSQL);
    const int total = Contar(pTransaction, pTotal);
    for (int n = 1; !pQuery.Eof(); pQuery.Next(), ++n) {
        const std::string sufixo = std::to_string(n);
        pDados["LKP_TESTER_" + sufixo] = pQuery.FieldByName(u"LKP_TESTER"_s).AsString().toStdString();
        const int tester = pQuery.FieldByName(u"TESTER_ID"_s).AsInteger();
        for (const auto &[tipo, chave] : pTipos)
            pDados[chave + sufixo] = Contar(pTransaction, pContagem.arg(tipo), tester);
    }
    pQuery.Close();
    pDados["TOTAL_GERAL"] = std::to_string(total);
}

void TFrm_DashTabelaTesterFMX::MostrarTabela(bool pZeroNasLinhas)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    const int geral = TDashboardCartao::Inteiro(dados, "TOTAL_GERAL");
    for (int n = 1; n <= kLinhas; ++n) {
        const std::string sufixo = std::to_string(n);
        const bool existe = !TDashboardCartao::Texto(dados, "LKP_TESTER_" + sufixo).isEmpty();
        int soma = 0;
        for (const TColunaTester &coluna : FColunas) {
            TPNLabel *celula = Celula(QString::fromLatin1(coluna.Rotulo), n);
            if (!celula || !coluna.Chave)
                continue;
            QString texto = TDashboardCartao::Texto(dados, coluna.Chave + sufixo);
            if (pZeroNasLinhas && existe && texto.isEmpty())
                texto = u"0"_s;
            celula->setText(texto);
            if (std::string_view(coluna.Chave) != "LKP_TESTER_")
                soma += TDashboardCartao::Inteiro(dados, coluna.Chave + sufixo);
        }
        if (TPNLabel *total = Celula(u"Lbl_Total"_s, n)) {
            const QString participacao = TDashboardCartao::Participacao(soma, geral);
            const bool vazio = participacao == u"0%"_s && !(pZeroNasLinhas && existe);
            total->setText(vazio ? QString() : participacao);
        }
    }
}
