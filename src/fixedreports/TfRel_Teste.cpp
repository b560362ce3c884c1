#include "fixedreports/TfRel_Teste.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TDadosGerais.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaTipo.h"
#include "development/requests/TRequisicaoTextos.h"
#include "fixedreports/TDMrel_Teste.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TRelDesenvolvimento;

QPointer<TfRel_Teste> fRel_Teste;

namespace {

const QString kTodos = u"TODOS"_s;

QStringList ComTodos(QStringList pItens)
{
    pItens << kTodos;
    return pItens;
}

QStringList ItensStatus()
{
    QStringList itens;
    for (int status : TfRel_Teste::StatusOferecidos())
        itens << TRequisicaoStatus::Texto(status);
    return ComTodos(itens);
}

// The index of a choice box, -1 for its last item ("TODOS") or none.
qint8 IndiceAntesDeTodos(const TPNComboBox *pCaixa)
{
    const int indice = pCaixa->currentIndex();
    return qint8(indice >= 0 && indice < pCaixa->count() - 1 ? indice : -1);
}

int UsuarioLogado()
{
    return TDadosGerais::getInstance().UsuarioAtual().ID;
}

} // namespace

const QList<int> &TfRel_Teste::StatusOferecidos()
{
    using namespace TRequisicaoStatus;
    static const QList<int> status { ReqSt_ErroTeste, ReqSt_ReavaliadoTeste, ReqSt_TesteFinalizado,
        ReqSt_ErroContestado, ReqSt_TesteIniciado };
    return status;
}

TfRel_Teste::TfRel_Teste(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_Teste"_s);
    SetCaption(u"Relatório de Teste"_s);
    SetKeyPreview(true);
    Montar();
    fRel_Teste = this;
}

TfRel_Teste::~TfRel_Teste() = default;

void TfRel_Teste::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"ID Req"_s, Kit(BtnEd_Req, u"BtnEd_Req"_s), Kit(Lbl_Req, u"Lbl_Req"_s).Ocupar(1, 3) },
                { u"Tester"_s, Kit(BtnEd_Tester, u"BtnEd_Tester"_s),
                    Kit(Lbl_Tester, u"Lbl_Tester"_s).Ocupar(1, 3) },
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 3) },
                { u"Versão"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 3) },
                { u"Sistema"_s, Kit(BtnEd_Sistema, u"BtnEd_Sistema"_s),
                    Kit(Lbl_Sistema, u"Lbl_Sistema"_s).Ocupar(1, 3) },
                { u"Projeto"_s, Kit(BtnEd_Projeto, u"BtnEd_Projeto"_s),
                    Kit(Lbl_Projeto, u"Lbl_Projeto"_s).Ocupar(1, 3) },
                { u"Tipo de Requisição"_s,
                    Kit(CmbBox_TipoReq, u"CmbBox_TipoReq"_s)
                        .Itens(ComTodos(TTarefaTipo::Textos()))
                        .Ocupar(1, 4) },
                { u"Tipo de Sistema"_s,
                    Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                        .Itens(ComTodos(TRequisicaoTextos::Tipos()))
                        .Ocupar(1, 4) },
                { u"Status"_s, Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(ItensStatus()).Ocupar(1, 4) },
                { u"Periodo"_s,
                    Kit(CmbBox_Periodo, u"CmbBox_Periodo"_s)
                        .Itens({ u"Início Teste"_s, u"Fim Teste"_s, u"Nao Filtrar"_s }),
                    Kit(MskEd_Ini, u"MskEd_Ini"_s), u"a"_s, Kit(MskEd_Fin, u"MskEd_Fin"_s) },
            },
            Linha { Estica(), Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar"_s),
                Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsultas();
    RegistrarData(MskEd_Ini);
    RegistrarData(MskEd_Fin);
    for (TPNComboBox *caixa : { CmbBox_TipoReq, CmbBox_TipoSistema, CmbBox_Status, CmbBox_Periodo })
        caixa->setCurrentIndex(caixa->count() - 1);
    connect(CmbBox_Periodo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_PeriodoChange(); });
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
    Btn_Limpar->OnClick = [this](QObject *) { LimpaFiltro(); };
}

void TfRel_Teste::RegistrarConsultas()
{
    RegistrarConsulta(
        BtnEd_Req, Lbl_Req, [] { return TPN_ConsultaEspecifica::RequisicaoTeste(QString()); },
        DescricaoRequisicao(
            u"REQUISICAO REQ inner join REQUISICAO_TESTE TST ON (REQ.ID = TST.FK_REQUISICAO)"_s));
    RegistrarConsulta(
        BtnEd_Tester, Lbl_Tester,
        [] { return TPN_ConsultaEspecifica::FuncionarioCargo(CondicaoUsuarioCargo(kCargoTestador)); },
        DescricaoUsuarioCargo(kCargoTestador));
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    RegistrarConsulta(BtnEd_Versao, Lbl_Versao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Sistema, Lbl_Sistema,
        [] { return TPN_ConsultaEspecifica::Sistema(QString(), QString()); },
        { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Projeto, Lbl_Projeto,
        [] { return TPN_ConsultaEspecifica::Projeto(QString(), QString()); },
        { u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema);
    TPN_Interface::setLink(Lbl_Projeto, BtnEd_Projeto, TRelDinamicoTipoLkp::RelDinTpLkp_Projeto);
}

void TfRel_Teste::showEvent(QShowEvent *pEvento)
{
    if (!FMostrada) {
        FMostrada = true;
        FormShow();
    }
    TfRel_::showEvent(pEvento);
}

// A user who is no active tester keeps his own id in the box, without a name: the box that
// would otherwise empty itself must not turn a locked filter into every tester's runs.
void TfRel_Teste::FormShow()
{
    const QString usuario = QString::number(UsuarioLogado());
    BtnEd_Tester->setText(usuario);
    ExitShowPesquisa(BtnEd_Tester);
    if (BtnEd_Tester->text().isEmpty())
        BtnEd_Tester->setText(usuario);
    BtnEd_Tester->setEnabled(
        TPN_ControleUsuario::Permissao(u"FuncAlteraTesterRel"_s, T_ModulosSistema::Modulos()));
    CmbBox_PeriodoChange();
}

void TfRel_Teste::CmbBox_PeriodoChange()
{
    const bool comPeriodo = CmbBox_Periodo->currentIndex() != kPeriodoNaoFiltrar;
    MskEd_Ini->setEnabled(comPeriodo);
    MskEd_Fin->setEnabled(comPeriodo);
}

// The tester box is emptied only while the user may change it.
void TfRel_Teste::LimpaFiltro()
{
    const QString tester = BtnEd_Tester->text();
    const QString nome = Lbl_Tester->text();
    TfRel_::LimpaFiltro();
    if (!BtnEd_Tester->isEnabled()) {
        BtnEd_Tester->setText(tester);
        Lbl_Tester->setText(nome);
    }
    for (TPNComboBox *caixa : { CmbBox_TipoReq, CmbBox_TipoSistema, CmbBox_Status, CmbBox_Periodo })
        caixa->setCurrentIndex(caixa->count() - 1);
    CmbBox_PeriodoChange();
}

void TfRel_Teste::Btn_GerarClick()
{
    auto modulo = std::make_unique<TDMrel_Teste>();
    modulo->FReq = Chave(BtnEd_Req);
    modulo->FTester = BtnEd_Tester->isEnabled() ? Chave(BtnEd_Tester) : UsuarioLogado();
    modulo->FCliente = Chave(BtnEd_Cliente);
    modulo->FVersao = Chave(BtnEd_Versao);
    modulo->FSistema = Chave(BtnEd_Sistema);
    modulo->FProjeto = Chave(BtnEd_Projeto);
    const int status = TRequisicaoStatus::Textos().indexOf(CmbBox_Status->currentText());
    if (CmbBox_Status->currentText() != kTodos && status >= 0) {
        modulo->FStatus = status;
        modulo->FStatusFiltrar = true;
    }
    modulo->FSistemaTipo = IndiceAntesDeTodos(CmbBox_TipoSistema);
    modulo->FReqTipo = IndiceAntesDeTodos(CmbBox_TipoReq);
    LerPeriodo(MskEd_Ini, MskEd_Fin, modulo->FDataIni, modulo->FDataFin);
    modulo->FFiltroData = TTipoTesteData(qBound(0, CmbBox_Periodo->currentIndex(), kPeriodoNaoFiltrar));
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
