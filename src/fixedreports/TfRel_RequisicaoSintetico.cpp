#include "fixedreports/TfRel_RequisicaoSintetico.h"

#include "core/TRequisicaoStatus.h"
#include "development/requests/TRequisicaoTextos.h"
#include "fixedreports/TRelDesenvolvimento.h"
#include "fixedreports/TmDMRel_RequiAnalitico.h"
#include "fixedreports/TmDMRel_RequiEmpresa.h"
#include "fixedreports/TmDMRel_RequiSintetico.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TRelDesenvolvimento;

QPointer<TfRel_RequisicaoSintetico> fRel_RequisicaoSintetico;

namespace {

QStringList ItensStatus()
{
    QStringList itens = TRequisicaoStatus::Textos();
    itens << u"Tarefas Aprovadas com Erro"_s << u"Todos"_s;
    return itens;
}

void AjustarSeletor(TMultiSelect &pSeletor)
{
    pSeletor.setMinimumHeight(30);
}

} // namespace

TfRel_RequisicaoSintetico::TfRel_RequisicaoSintetico(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_RequisicaoSintetico"_s);
    SetCaption(u"Relatório de Requisição"_s);
    SetKeyPreview(true);
    Montar();
    fRel_RequisicaoSintetico = this;
}

TfRel_RequisicaoSintetico::~TfRel_RequisicaoSintetico() = default;

void TfRel_RequisicaoSintetico::Montar()
{
    QStringList tiposSistema = TRequisicaoTextos::Tipos();
    tiposSistema << u"Todos"_s;
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s,
                    Kit(CmbBx_TipoReq, u"CmbBx_TipoReq"_s)
                        .Itens(
                            { u"Requisição Analítico"_s, u"Requisição Sintético"_s, u"Requisição Empresa"_s })
                        .Ocupar(1, 3) },
                { Kit(RzLabel1, u"RzLabel1"_s).Texto(u"ID"_s), Kit(Ed_ID, u"Ed_ID"_s),
                    Kit(Lbl_Rqt, u"Lbl_Rqt"_s).Ocupar(1, 2) },
                { u"Programador"_s, Kit(BtnEd_Programador, u"BtnEd_Programador"_s),
                    Kit(Lbl_Programador, u"Lbl_Programador"_s).Ocupar(1, 2) },
                { u"Cliente"_s, Kit(RzBtnEdtCli, u"RzBtnEdtCli"_s),
                    Kit(RzLblCliente, u"RzLblCliente"_s).Ocupar(1, 2) },
                { u"Versão"_s, Kit(RzBtnEdtVer, u"RzBtnEdtVer"_s),
                    Kit(RzLblVersao, u"RzLblVersao"_s).Ocupar(1, 2) },
                { u"Projeto"_s, Kit(BtnEd_Projeto, u"BtnEd_Projeto"_s),
                    Kit(Lbl_Projeto, u"Lbl_Projeto"_s).Ocupar(1, 2) },
                { u"Tipo Requisição"_s,
                    Kit(Mult_TipoReq, u"Mult_TipoReq"_s).Com(AjustarSeletor).Ocupar(1, 3) },
                { u"Sistema"_s, Kit(Mult_Sistema, u"Mult_Sistema"_s).Com(AjustarSeletor).Ocupar(1, 3) },
                { u"Tipo de Sistema"_s, Kit(CmbBx_TipoSistema, u"CmbBx_TipoSistema"_s).Itens(tiposSistema),
                    u"Status"_s, Kit(CmbBx_Status, u"CmbBx_Status"_s).Itens(ItensStatus()) },
                { u"Periodo"_s,
                    Kit(CmbBx_Periodo, u"CmbBx_Periodo"_s)
                        .Itens({ u"Inicio Programação"_s, u"Fim Programação"_s, u"Nenhum"_s }),
                    Kit(RzMaskEdit2, u"RzMaskEdit2"_s), Kit(RzMaskEdit1, u"RzMaskEdit1"_s) },
            },
            Linha { Estica(), Kit(Btn_Limpar, u"Btn_Limpar"_s).Texto(u"Limpar"_s),
                Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsultas();
    RegistrarData(RzMaskEdit2);
    RegistrarData(RzMaskEdit1);
    LigarTiposTarefa(*this, *Mult_TipoReq);
    LigarSistemas(*this, *Mult_Sistema, EdicaoGenerica());
    LimpaFiltro();
    RzMaskEdit2->setEnabled(false);
    RzMaskEdit1->setEnabled(false);
    connect(CmbBx_Periodo, &QComboBox::currentIndexChanged, this, [this] { CmbBx_PeriodoClick(); });
    connect(CmbBx_TipoReq, &QComboBox::currentIndexChanged, this, [this] { CmbBx_TipoReqClick(); });
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
    Btn_Limpar->OnClick = [this](QObject *) { LimpaFiltro(); };
}

void TfRel_RequisicaoSintetico::RegistrarConsultas()
{
    RegistrarConsulta(
        Ed_ID, Lbl_Rqt, [] { return TPN_ConsultaEspecifica::Requisicao(QString()); }, DescricaoRequisicao());
    RegistrarConsulta(
        BtnEd_Programador, Lbl_Programador,
        [] { return TPN_ConsultaEspecifica::FuncionarioCargo(CondicaoUsuarioCargo(kCargoProgramador)); },
        DescricaoUsuarioCargo(kCargoProgramador));
    RegistrarCliente(RzBtnEdtCli, RzLblCliente);
    RegistrarConsulta(RzBtnEdtVer, RzLblVersao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Projeto, Lbl_Projeto,
        [] { return TPN_ConsultaEspecifica::Projeto(QString(), QString()); },
        { u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(RzLblVersao, RzBtnEdtVer, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    TPN_Interface::setLink(Lbl_Projeto, BtnEd_Projeto, TRelDinamicoTipoLkp::RelDinTpLkp_Projeto);
}

// The date boxes keep their enabled state: only the period choice moves it.
void TfRel_RequisicaoSintetico::LimpaFiltro()
{
    TfRel_::LimpaFiltro();
    Mult_TipoReq->Clear();
    Mult_Sistema->Clear();
    CmbBx_TipoReq->setCurrentIndex(TpReq_Analitico);
    CmbBx_TipoSistema->setCurrentIndex(kTipoSistemaTodos);
    CmbBx_Status->setCurrentIndex(kStatusTodos);
    CmbBx_Periodo->setCurrentIndex(kPeriodoNenhum);
}

void TfRel_RequisicaoSintetico::CmbBx_PeriodoClick()
{
    const bool comPeriodo = CmbBx_Periodo->currentIndex() != kPeriodoNenhum;
    RzMaskEdit2->setEnabled(comPeriodo);
    RzMaskEdit1->setEnabled(comPeriodo);
}

void TfRel_RequisicaoSintetico::CmbBx_TipoReqClick()
{
    RzLabel1->setText(CmbBx_TipoReq->currentIndex() == TpReq_Empresa ? u"ID Requisição"_s : u"ID"_s);
}

std::unique_ptr<TmDMRel_Requisicao> TfRel_RequisicaoSintetico::NovoModulo() const
{
    switch (CmbBx_TipoReq->currentIndex()) {
    case TpReq_Sintetico:
        return std::make_unique<TmDMRel_RequiSintetico>();
    case TpReq_Empresa:
        return std::make_unique<TmDMRel_RequiEmpresa>();
    default:
        return std::make_unique<TmDMRel_RequiAnalitico>();
    }
}

void TfRel_RequisicaoSintetico::Btn_GerarClick()
{
    auto modulo = NovoModulo();
    modulo->FId = Chave(Ed_ID);
    modulo->FProgramador = Chave(BtnEd_Programador);
    if (LerPeriodo(RzMaskEdit2, RzMaskEdit1, modulo->FDataIni, modulo->FDataFim))
        modulo->FPeriodo = TRequisicaoPeriodo(qBound(0, CmbBx_Periodo->currentIndex(), kPeriodoNenhum));
    else
        modulo->FPeriodo = TRequisicaoPeriodo::PerRq_NaoFiltrar;
    modulo->FVersao = Chave(RzBtnEdtVer);
    modulo->FCliente = Chave(RzBtnEdtCli);
    modulo->FProjeto = Chave(BtnEd_Projeto);
    const int status = CmbBx_Status->currentIndex();
    if (status >= 0 && status != kStatusTodos) {
        modulo->FStatusFiltrar = true;
        modulo->FStatus = quint8(status);
        modulo->FFiltrarTarefaComErro = status == kStatusComErro;
    }
    const int tipoSistema = CmbBx_TipoSistema->currentIndex();
    modulo->FTipo = qint8(tipoSistema >= 0 && tipoSistema != kTipoSistemaTodos ? tipoSistema : -1);
    modulo->FTarefaTipoIDs = Chaves(*Mult_TipoReq);
    modulo->FSistemaIDs = Chaves(*Mult_Sistema);
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
