#include "dashboards/fmx/iFrm_DashInfoTarefasFMX.h"

#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"

#include <QGridLayout>
#include <QLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

struct TLinhaPontos {
    const char *Caption;
    const char *Atual;
    const char *Anterior;
    const char *Chave;
};

// The rows in their order on the card; the keys are the task types'.
constexpr TLinhaPontos kLinhasPontos[] = {
    { "Erros", "Lbl_ErroAtu", "Lbl_ErroAnt", "ERRO" },
    { "Erros Críticos", "Lbl_ErroCriticoAtu", "Lbl_ErroCriticoAnt", "ERRO_CRITICO" },
    { "Importações", "Lbl_ImportacaoAtu", "Lbl_ImportacaoAnt", "IMPORTACAO" },
    { "Novas Funções", "Lbl_NovasFuncAtu", "Lbl_NovasFuncAnt", "NOVA_FUNCAO" },
    { "Configurações", "Lbl_ConfigAtu", "Lbl_ConfigAnt", "CONFIGURACAO" },
    { "Análise Problema", "Lbl_AnaliseAtu", "Lbl_AnaliseAnt", "ANALISE_PROBLEMA" },
};

// The document keys by task type, 0 to 5.
constexpr const char *kChavesPorTipo[]
    = { "ERRO", "NOVA_FUNCAO", "IMPORTACAO", "ERRO_CRITICO", "CONFIGURACAO", "ANALISE_PROBLEMA" };

} // namespace

TFrm_DashInfoTarefasFMX::TFrm_DashInfoTarefasFMX(QWidget *AOwner)
    : TFrm_DashUsuarioFMX(AOwner)
{
    auto *tabela = new QWidget(Pnl_Conteudo);
    auto *grade = new QGridLayout(tabela);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setVerticalSpacing(6);
    auto *topo = Criar<TPNPanel>(u"Pnl_Topo"_s, tabela);
    grade->addWidget(topo, 0, 0, 1, 3);
    const auto celula = [&](const QString &pNome, const QString &pTexto, int pLinha, int pColuna,
                            const QString &pFamilia = u"Segoe UI Light"_s) {
        TPNLabel *rotulo = TDashboardCartao::Rotulo(*this, pNome, tabela, 19, pFamilia, pTexto);
        rotulo->setAlignment((pColuna == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
        grade->addWidget(rotulo, pLinha, pColuna);
        return rotulo;
    };
    celula(u"Lbl_TopoTipo"_s, u"Tipo"_s, 0, 0, u"Segoe UI Semibold"_s);
    celula(u"Lbl_TopoAtual"_s, u"Atual"_s, 0, 1, u"Segoe UI Semibold"_s);
    celula(u"Lbl_TopoAnterior"_s, u"Anterior"_s, 0, 2, u"Segoe UI Semibold"_s);
    for (int n = 0; n < kLinhas; ++n) {
        const TLinhaPontos &linha = kLinhasPontos[n];
        auto *painel = Criar<TPNPanel>(u"Pnl_Tester%1"_s.arg(n + 1), tabela);
        painel->setFixedHeight(35);
        grade->addWidget(painel, n + 1, 0, 1, 3);
        celula(u"Lbl_Tipo%1"_s.arg(n + 1), QString::fromUtf8(linha.Caption), n + 1, 0);
        Lbl_Atual[n] = celula(QString::fromLatin1(linha.Atual), QString(), n + 1, 1);
        Lbl_Anterior[n] = celula(QString::fromLatin1(linha.Anterior), QString(), n + 1, 2);
        Lbl_Atual[n]->setFixedWidth(100);
        Lbl_Anterior[n]->setFixedWidth(90);
    }
    grade->setColumnStretch(0, 1);
    grade->setRowStretch(kLinhas + 1, 1);
    Pnl_Conteudo->layout()->addWidget(tabela);
    Lbl_SemInformacoes = TDashboardCartao::Rotulo(
        *this, u"Lbl_SemInformacoes"_s, Pnl_Conteudo, 19, u"Segoe UI Light"_s, u"Sem Informações"_s);
    Lbl_SemInformacoes->hide();
    Montar();
}

void TFrm_DashInfoTarefasFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_InfoTarefas;
    Lbl_Titulo->setText(u"Minhas Tarefas - Pontuação"_s);
}

int TFrm_DashInfoTarefasFMX::Pontos(
    TAbsTransaction &pTransaction, TAbsQuery &pQuery, int pVersao, int pTipo) const
{
    QString filtro;
    TPN_DataBase::FiltraNro(filtro, u"R.FK_PROGRAMADOR"_s, FUsuario, TNumericoFiltro::Igual, true);
    TPN_DataBase::Filtro(filtro,
        TDashboardVersao::CondicaoData(
            u"R.DATA_FIM"_s, TDashboardVersao::JanelaDesenvolvimento(*pTransaction.AbsDataBase(), pVersao)),
        true);
    pQuery.Close();
    pQuery.SQL().SetText(u"select Cast(SUM(COALESCE(T.DIFICULDADE_ESTIMADA,0)) as Integer) as TOTAL "
                         "from TAREFA T inner join TAREFA_REQUISICAO on TAREFA_REQUISICAO.FK_TAREFA = T.ID "
                         "inner join REQUISICAO R on R.ID = TAREFA_REQUISICAO.FK_REQUISICAO where "_s
        + filtro + u" and T.tipo = :TIPO"_s);
    pQuery.ParamByName(u"TIPO"_s).SetAsInteger(pTipo);
    pQuery.Open();
    const int total = pQuery.FieldByName(u"TOTAL"_s).AsInteger();
    pQuery.Close();
    return total;
}

void TFrm_DashInfoTarefasFMX::BuildMetaData(
    TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, ordered_json &pDados)
{
    const QList<TVersaoPar> par = TDashboardVersao::ParVersao(*pTransaction, pVersao);
    for (const auto &[versao, sufixo] : { std::pair { par[0].ID, "" }, std::pair { par[1].ID, "_ANT" } })
        for (int tipo = 0; tipo < int(std::size(kChavesPorTipo)); ++tipo)
            pDados[std::string(kChavesPorTipo[tipo]) + sufixo] = Pontos(*pTransaction, *pQuery, versao, tipo);
}

void TFrm_DashInfoTarefasFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    for (int n = 0; n < kLinhas; ++n) {
        const std::string chave = kLinhasPontos[n].Chave;
        Lbl_Atual[n]->setText(QString::number(TDashboardCartao::Inteiro(dados, chave)));
        Lbl_Anterior[n]->setText(QString::number(TDashboardCartao::Inteiro(dados, chave + "_ANT")));
    }
}
