#include "dashboards/fmx/TFrm_DashVersaoFMX.h"

#include "dashboards/fmx/TDashboardCartao.h"

#include "core/Rtl_Format.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Geral.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <QGridLayout>
#include <QLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

constexpr TColor kCorPontos = 0x808000;
constexpr TColor kCorFalhas = 0x8080FF;

} // namespace

// ---------------------------------------------------------------------------------------------
// The comparing cards

TFrm_DashComparacaoVersaoFMX::TFrm_DashComparacaoVersaoFMX(
    QWidget *AOwner, const QString &pNomeTotal, const QString &pNomeAnterior)
    : TFrm_ItemDashboardUsuarioFMX(AOwner)
    , FComparacao(*this, Pnl_Conteudo, pNomeTotal, pNomeAnterior)
    , Lbl_Anterior(FComparacao.Anterior)
    , Lbl_Percentual(FComparacao.Percentual)
    , Lbl_Seta(FComparacao.Seta)
{
}

void TFrm_DashComparacaoVersaoFMX::Preparar(TColor pCor)
{
    SetFiltrarUsuario(false);
    TAbsDataBase *base = TBaseDadosPadrao::BD();
    const Variant equipe = base->Connected()
        ? base->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID), u"FK_USUARIO"_s,
            u"PROG_EQUIPE_USUARIO"_s, u"FK_EQUIPE"_s)
        : Variant::Null();
    FEquipe = equipe.IsNullOrEmpty() ? 0 : equipe.AsInteger();
    FCorDestaque = TPN_Geral::ColorToAlphaColor(pCor);
    TDashboardCartao::Colorir(FComparacao.Total, FCorDestaque);
}

QString TFrm_DashComparacaoVersaoFMX::CondicaoEscopo() const
{
    return FFiltrarUsuario ? u"R.FK_PROGRAMADOR = :USUARIO"_s : u"T.FK_EQUIPE = :EQUIPE"_s;
}

void TFrm_DashComparacaoVersaoFMX::LigarEscopo(TAbsCustomQuery &pConsulta) const
{
    if (FFiltrarUsuario)
        pConsulta.ParamByName(u"USUARIO"_s).SetAsInteger(FUsuario);
    else
        pConsulta.ParamByName(u"EQUIPE"_s).SetAsInteger(FEquipe);
}

void TFrm_DashComparacaoVersaoFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        ordered_json &dados = NovosDados();
        EmLeitura(pTransaction, [&] {
            TDashboardComparacao::Comparar(*pTransaction, pPeriodo.toInt(), dados, ChaveAtual(),
                ChaveAnterior(), [&](int pVersao) { return Figura(*pTransaction, pVersao); });
        });
    });
}

void TFrm_DashComparacaoVersaoFMX::MostrarComparacao(
    const QString &pTitulo, const std::function<QString(double)> &pTexto, QColor pSubida, QColor pDescida)
{
    Lbl_Titulo->setText(pTitulo);
    FComparacao.Mostrar(
        TDashboardCartao::Dados(FMetaData), ChaveAtual(), ChaveAnterior(), pTexto, pSubida, pDescida);
}

// ---------------------------------------------------------------------------------------------
// "Pontos"

TFrm_DashPontosVersaoFMX::TFrm_DashPontosVersaoFMX(QWidget *AOwner)
    : TFrm_DashComparacaoVersaoFMX(AOwner, u"Lbl_TotalPontos"_s, u"Lbl_TotalPontosAnt"_s)
    , Lbl_TotalPontos(FComparacao.Total)
    , Lbl_TotalPontosAnt(FComparacao.TotalAnterior)
{
    Montar();
}

void TFrm_DashPontosVersaoFMX::SetFiltrarUsuario(bool pValue)
{
    FFiltrarUsuario = pValue;
    FTipo = pValue ? TDashboardItem::TDshbdIt_MeusPontosVersao : TDashboardItem::TDshbdIt_PontosVersao;
}

void TFrm_DashPontosVersaoFMX::onSetup()
{
    Preparar(kCorPontos);
    Lbl_Titulo->setText(u"Pontos"_s);
}

ordered_json TFrm_DashPontosVersaoFMX::Figura(TAbsTransaction &pTransaction, int pVersao)
{
    const TJanelaVersao janela
        = TDashboardVersao::JanelaDesenvolvimento(*pTransaction.AbsDataBase(), pVersao);
    std::unique_ptr<TAbsQuery> consulta(pTransaction.GetNewAbsQuery());
    consulta->SQL().SetText(u"select cast(sum(coalesce(T.DIFICULDADE_ESTIMADA, 0)) as integer) TOTAL_PONTOS "
                            "from TAREFA T join TAREFA_REQUISICAO TR on (TR.FK_TAREFA = T.ID) "
                            "join REQUISICAO R on (R.ID = TR.FK_REQUISICAO) where "_s
        + TDashboardVersao::CondicaoData(u"R.DATA_FIM"_s, janela) + u" and ("_s + CondicaoEscopo() + u')');
    LigarEscopo(*consulta);
    consulta->Open();
    const int pontos = consulta->FieldByName(u"TOTAL_PONTOS"_s).AsInteger();
    consulta->Close();
    return pontos;
}

void TFrm_DashPontosVersaoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    MostrarComparacao(FFiltrarUsuario ? u"Meus Pontos"_s : u"Pontos Equipe"_s, TDashboardVersao::TextoInteiro,
        QColor::fromRgba(TDashboardVersao::kSubida), QColor::fromRgba(TDashboardVersao::kDescida));
}

// ---------------------------------------------------------------------------------------------
// "Falhas"

TFrm_DashFalhasVersaoFMX::TFrm_DashFalhasVersaoFMX(QWidget *AOwner)
    : TFrm_DashComparacaoVersaoFMX(AOwner, u"Lbl_TotalQualidade"_s, u"Lbl_TotalQualidadeAnt"_s)
    , Lbl_TotalQualidade(FComparacao.Total)
    , Lbl_TotalQualidadeAnt(FComparacao.TotalAnterior)
{
    Montar();
}

void TFrm_DashFalhasVersaoFMX::SetFiltrarUsuario(bool pValue)
{
    FFiltrarUsuario = pValue;
    FTipo = pValue ? TDashboardItem::TDshbdIt_MinhasFalhasVersao : TDashboardItem::TDshbdIt_FalhasVersao;
}

void TFrm_DashFalhasVersaoFMX::onSetup()
{
    Preparar(kCorFalhas);
    Lbl_Titulo->setText(u"Falhas"_s);
}

int TFrm_DashFalhasVersaoFMX::Contar(TAbsTransaction &pTransaction, const QString &pSQL) const
{
    std::unique_ptr<TAbsQuery> consulta(pTransaction.GetNewAbsQuery());
    consulta->SQL().SetText(pSQL);
    LigarEscopo(*consulta);
    consulta->Open();
    const int total = consulta->Fields(0)->AsInteger();
    consulta->Close();
    return total;
}

ordered_json TFrm_DashFalhasVersaoFMX::Figura(TAbsTransaction &pTransaction, int pVersao)
{
    const TJanelaVersao janela
        = TDashboardVersao::JanelaDesenvolvimento(*pTransaction.AbsDataBase(), pVersao);
    const int entregues = Contar(pTransaction,
        u"select count(T.ID) TOTAL_QTD from TAREFA T join TAREFA_REQUISICAO TR on (TR.FK_TAREFA = T.ID) "
        "join REQUISICAO R on (R.ID = TR.FK_REQUISICAO) where "_s
            + TDashboardVersao::CondicaoData(u"R.DATA_FIM"_s, janela) + u" and ("_s + CondicaoEscopo()
            + u')');
    // A change of requirements is no failure of the work; the version bound is a number of ours.
    const int falhas = Contar(pTransaction,
        u"select count(RT.ID) TOTAL from REQUISICAO R join REQUISICAO_TESTE RT on (R.ID = RT.FK_REQUISICAO) "
        "join TAREFA_REQUISICAO TR on (R.ID = TR.FK_REQUISICAO) join TAREFA T on (T.ID = TR.FK_TAREFA) where "_s
            + TDashboardVersao::CondicaoData(u"RT.DATA_FIM"_s, janela) + u" and ("_s + CondicaoEscopo()
            + u") and (RT.STATUS = 2) and (R.FK_VERSAO <= "_s + QString::number(pVersao)
            + u") and (RT.ERRO_TIPO is distinct from 5)"_s);
    if (entregues == 0)
        return 0;
    return falhas * 100.0 / entregues;
}

void TFrm_DashFalhasVersaoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    // The rate keeps its decimal: 12,5%, not 12,0%. Fewer failures is the good direction.
    MostrarComparacao(FFiltrarUsuario ? u"Minhas Falhas"_s : u"Falhas Equipe"_s,
        TDashboardVersao::FormatarPercentual, QColor::fromRgba(TDashboardVersao::kDescida),
        QColor::fromRgba(TDashboardVersao::kSubida));
}

// ---------------------------------------------------------------------------------------------
// "Historico de Versão"

TFrm_DashInfoVersoesFMX::TFrm_DashInfoVersoesFMX(QWidget *AOwner)
    : TFrm_ItemDashboardFMX(AOwner)
{
    auto *grade = new QWidget(Pnl_Conteudo);
    auto *disposicao = new QGridLayout(grade);
    disposicao->setContentsMargins(0, 0, 0, 0);
    const QString cabecalho = u"Segoe UI Semibold"_s;
    const char *titulos[] = { "Versão", "Início", "Fim", "Status" };
    for (int coluna = 0; coluna < 4; ++coluna)
        disposicao->addWidget(TDashboardCartao::Rotulo(*this, u"Lbl_Cabecalho%1"_s.arg(coluna + 1), grade, 19,
                                  cabecalho, QString::fromUtf8(titulos[coluna])),
            0, coluna);
    for (int n = 0; n < kLinhas; ++n) {
        const QString sufixo = QString::number(n + 1);
        Lbl_Versao[n] = TDashboardCartao::Rotulo(*this, u"Lbl_Versao"_s + sufixo, grade, 19);
        Lbl_Inicio[n] = TDashboardCartao::Rotulo(*this, u"Lbl_Inicio"_s + sufixo, grade, 19);
        Lbl_Fim[n] = TDashboardCartao::Rotulo(*this, u"Lbl_Fim"_s + sufixo, grade, 19);
        Lbl_Status[n] = TDashboardCartao::Rotulo(*this, u"Lbl_Status"_s + sufixo, grade, 19);
        disposicao->addWidget(Lbl_Versao[n], n + 1, 0);
        disposicao->addWidget(Lbl_Inicio[n], n + 1, 1);
        disposicao->addWidget(Lbl_Fim[n], n + 1, 2);
        disposicao->addWidget(Lbl_Status[n], n + 1, 3);
    }
    // The version column weighs 3, the other three together 2.
    disposicao->setColumnStretch(0, 9);
    for (int coluna = 1; coluna < 4; ++coluna)
        disposicao->setColumnStretch(coluna, 2);
    Pnl_Conteudo->layout()->addWidget(grade);
    Montar();
}

void TFrm_DashInfoVersoesFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_InfoVersoes;
    Lbl_Titulo->setText(u"Historico de Versão"_s);
}

QString TFrm_DashInfoVersoesFMX::TextoStatus(int pStatus)
{
    switch (pStatus) {
    case 0:
        return u"Em Desenvolvimento"_s;
    case 1:
        return u"Em Teste"_s;
    case 2:
        return u"Disponível"_s;
    default:
        return QString();
    }
}

void TFrm_DashInfoVersoesFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        ordered_json &dados = NovosDados();
        EmLeitura(pTransaction, [&] {
            std::unique_ptr<TAbsQuery> consulta(pTransaction->GetNewAbsQuery());
            consulta->SQL().SetText(
                u"select first 6 V.ID, V.DESCRICAO, V.STATUS, "
                "(select min(L.DATA_HORA) from VERSAO_LOG L where L.FK_VERSAO = V.ID) INICIO, "
                "(select max(L.DATA_HORA) from VERSAO_LOG L where L.FK_VERSAO = V.ID) FIM "
                "from VERSAO V order by V.ID desc"_s);
            consulta->Open();
            for (int n = 1; !consulta->Eof(); consulta->Next(), ++n) {
                const std::string sufixo = std::to_string(n);
                // A version without log rows shows the zero date.
                const auto data = [&](const QString &pCampo) {
                    return Rtl::FormatDateTime(u"dd/mm/yyyy"_s, consulta->FieldByName(pCampo).AsDateTime())
                        .toStdString();
                };
                dados["VERSAO_" + sufixo] = consulta->FieldByName(u"DESCRICAO"_s).AsString().toStdString();
                dados["INICIO_" + sufixo] = data(u"INICIO"_s);
                dados["FIM_" + sufixo] = data(u"FIM"_s);
                dados["STATUS_" + sufixo]
                    = TextoStatus(consulta->FieldByName(u"STATUS"_s).AsInteger()).toStdString();
            }
            consulta->Close();
        });
    });
}

void TFrm_DashInfoVersoesFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const ordered_json &dados = TDashboardCartao::Dados(FMetaData);
    for (int n = 0; n < kLinhas; ++n) {
        const std::string sufixo = std::to_string(n + 1);
        Lbl_Versao[n]->setText(TDashboardCartao::Texto(dados, "VERSAO_" + sufixo));
        Lbl_Inicio[n]->setText(TDashboardCartao::Texto(dados, "INICIO_" + sufixo));
        Lbl_Fim[n]->setText(TDashboardCartao::Texto(dados, "FIM_" + sufixo));
        Lbl_Status[n]->setText(TDashboardCartao::Texto(dados, "STATUS_" + sufixo));
    }
}
