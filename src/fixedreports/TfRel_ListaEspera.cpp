#include "fixedreports/TfRel_ListaEspera.h"

#include "core/TExceptions.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_TempoListaEspera.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ListaEspera> fRel_ListaEspera;

namespace {

const QStringList kTipos { u"Sem Contato com o Cliente - Lista Espera"_s, u"Atendimento Analítico"_s,
    u"Lista Espera"_s };

} // namespace

TfRel_ListaEspera::TfRel_ListaEspera(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ListaEspera"_s);
    SetCaption(u"Relatório de Lista de Espera"_s);
    Montar();
    fRel_ListaEspera = this;
}

TfRel_ListaEspera::~TfRel_ListaEspera() = default;

void TfRel_ListaEspera::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Ocupar(1, 3), Vazio() },
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2), Vazio() },
                { u"Atendente"_s, Kit(BtnEd_Atendente, u"BtnEd_Atendente"_s),
                    Kit(Lbl_Atendente, u"Lbl_Atendente"_s).Ocupar(1, 2), Vazio() },
                { u"Periodo"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), Kit(MkEd_DataFim, u"MkEd_DataFim"_s),
                    Vazio(), Vazio() },
                { u"Departamento"_s, Kit(BtnEd_Funcao, u"BtnEd_Funcao"_s),
                    Kit(Lbl_Funcao, u"Lbl_Funcao"_s).Ocupar(1, 2), Vazio() },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(QString(), true); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, QString() });
    RegistrarConsulta(BtnEd_Atendente, Lbl_Atendente,
        [this] {
            // The department reaches the condition as a number, never as the typed text.
            const int departamento = Chave(BtnEd_Funcao);
            const QString ativo = u"(USU.STATUS = 0)"_s;
            return TPN_ConsultaEspecifica::FuncionarioCargo(
                departamento == 0 ? ativo : u"(FK_DEPARTAMENTO = %1) and "_s.arg(departamento) + ativo);
        },
        { u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, QString() });
    RegistrarConsulta(BtnEd_Funcao, Lbl_Funcao, [] { return TPN_Consulta::Departamento(); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    // Dates are not checked on leaving them here.
    MkEd_DataIni->OnExit = nullptr;
    MkEd_DataFim->OnExit = nullptr;
    connect(CmbBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_ListaEspera::showEvent(QShowEvent *pEvento)
{
    {
        const QSignalBlocker bloqueio(CmbBox_Tipo);
        CmbBox_Tipo->clear();
        CmbBox_Tipo->addItems(kTipos);
        CmbBox_Tipo->setCurrentIndex(Tp_SemContato);
    }
    CmbBox_TipoChange();
    TfRel_::showEvent(pEvento);
}

void TfRel_ListaEspera::CmbBox_TipoChange()
{
    BtnEd_Funcao->setEnabled(CmbBox_Tipo->currentIndex() == Tp_SemContato);
    BtnEd_Funcao->clear();
    Lbl_Funcao->clear();
}

void TfRel_ListaEspera::btnGerarClick()
{
    const bool semInicio = DataVazia(MkEd_DataIni);
    const bool semFim = DataVazia(MkEd_DataFim);
    if (semInicio && semFim)
        throw TExceptionValidacao(u"Insira um período de Tempo!"_s);
    auto modulo = std::make_unique<TDMRel_TempoListaEspera>();
    modulo->FCliente = Chave(BtnEd_Cliente);
    modulo->FSuporte = Chave(BtnEd_Atendente);
    modulo->FDepartamento = Chave(BtnEd_Funcao);
    if (!semInicio && !semFim) {
        modulo->FDataIni = Data(MkEd_DataIni);
        modulo->FDataFim = Data(MkEd_DataFim);
    }
    switch (CmbBox_Tipo->currentIndex()) {
    case Tp_SemContato:
        modulo->GerarSemContatoCliente_ListaEspera();
        break;
    case Tp_Analitico:
        modulo->GerarAnalitico();
        break;
    case Tp_ListaEspera:
        modulo->GerarListaEspera();
        break;
    default:
        return;
    }
    modulo.release();
}
