#include "fixedreports/TfRel_ControleJornadaSuporte.h"

#include "core/TPN_Date.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_ControleJornadaSuporte.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ControleJornadaSuporte> fRel_ControleJornadaSuporte;

namespace {

// The technician's name: an active employee of a support role.
const TfRel_::TDescricao kDescricaoTecnico {
    u"CADASTRO CAD inner join CADASTRO_FUNCIONARIO FUNC on (CAD.ID = "
    "FUNC.FK_CADASTRO) inner join CADASTRO_FUNCAO CF on (CF.ID = "
    "FUNC.FK_FUNCAO)"_s,
    u"CAD.ID"_s, u"CAD.FANTASIA"_s,
    u"CAD.CHK_FUNCIONARIO = 'S' and CAD.STATUS = 1 and CF.TIPO in (1, 7, 8, 6)"_s
};
const TfRel_::TDescricao kDescricaoDepartamento { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s,
    QString() };

} // namespace

TfRel_ControleJornadaSuporte::TfRel_ControleJornadaSuporte(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ControleJornadaSuporte"_s);
    SetCaption(u"Relatório de Controle de Jornada e Suporte"_s);
    SetKeyPreview(true);
    Montar();
    fRel_ControleJornadaSuporte = this;
}

TfRel_ControleJornadaSuporte::~TfRel_ControleJornadaSuporte() = default;

void TfRel_ControleJornadaSuporte::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Departamento"_s, Kit(BtnEd_Departamento, u"BtnEd_Departamento"_s),
                    Kit(Lbl_Departamento, u"Lbl_Departamento"_s).Ocupar(1, 3) },
                { u"Funcionario"_s, Kit(BtnEd_Funcionario, u"BtnEd_Funcionario"_s),
                    Kit(Lbl_Funcionario, u"Lbl_Funcionario"_s).Ocupar(1, 3) },
                { u"Periodo"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"a"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s), Vazio() },
                { u"Ociosidade Acima de"_s,
                    Kit(SpnEd_Ociosidade, u"SpnEd_Ociosidade"_s).Com([](TPNSpinEdit &pSpin) {
                        pSpin.setRange(0, 100);
                        pSpin.setSingleStep(5);
                    }),
                    u"%"_s, Vazio(), Vazio() },
                { u"Modelo"_s,
                    Kit(CmbBox_Modelo, u"CmbBox_Modelo"_s)
                        .Itens({ u"Sintetico"_s, u"Analitico"_s, u"Analitico 2"_s })
                        .Ocupar(1, 3),
                    Vazio() },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    CmbBox_Modelo->setCurrentIndex(Mdl_Sintetico);
    RegistrarConsulta(
        BtnEd_Departamento, Lbl_Departamento, [] { return TPN_Consulta::Departamento(); },
        kDescricaoDepartamento);
    RegistrarConsulta(
        BtnEd_Funcionario, Lbl_Funcionario, [] { return TPN_Consulta::UsuarioSuporte(QString()); },
        kDescricaoTecnico);
    TPN_Interface::setLink(Lbl_Funcionario, BtnEd_Funcionario, TRelDinamicoTipoLkp::RelDinTpLkp_Funcionario);
    TPN_Interface::setLink(
        Lbl_Departamento, BtnEd_Departamento, TRelDinamicoTipoLkp::RelDinTpLkp_Departamento);
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_ControleJornadaSuporte::LimpaFiltro()
{
    TfRel_::LimpaFiltro();
    SpnEd_Ociosidade->setValue(0);
    CmbBox_Modelo->setCurrentIndex(Mdl_Sintetico);
}

void TfRel_ControleJornadaSuporte::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_ControleJornadaSuporte>();
    if (!DataVazia(MkEd_DataIni) && !DataVazia(MkEd_DataFim)) {
        const TDate inicio = Data(MkEd_DataIni);
        const TDate fim = Data(MkEd_DataFim);
        if (TPN_Date::PeriodoValido(inicio, fim)) {
            modulo->FDataIni = inicio;
            modulo->FDataFim = fim;
        }
    }
    modulo->FDepartamento = Chave(BtnEd_Departamento);
    modulo->FFuncionario = Chave(BtnEd_Funcionario);
    if (SpnEd_Ociosidade->value() > 0)
        modulo->FOciosidade = SpnEd_Ociosidade->value();
    // A model that fails before the hand-over frees its module here; once handed over, the
    // preview window owns it.
    switch (CmbBox_Modelo->currentIndex()) {
    case Mdl_Analitico:
        modulo->GerarAnalitico();
        break;
    case Mdl_Analitico2:
        modulo->GerarAnalitico2();
        break;
    default:
        modulo->GerarSintetico();
        break;
    }
    modulo.release();
}
