#include "fixedreports/TfRel_GerenciamentoSuporte.h"

#include "core/TExceptions.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_GerenciamentoSuporte.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_GerenciamentoSuporte> fRel_GerenciamentoSuporte;

TfRel_GerenciamentoSuporte::TfRel_GerenciamentoSuporte(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_GerenciamentoSuporte"_s);
    SetCaption(u"Relatório de Gerenciamento de Suporte"_s);
    Montar();
    fRel_GerenciamentoSuporte = this;
}

TfRel_GerenciamentoSuporte::~TfRel_GerenciamentoSuporte() = default;

void TfRel_GerenciamentoSuporte::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s,
                    Kit(CmbBox_TipoGerenciamento, u"CmbBox_TipoGerenciamento"_s)
                        .Itens({ u"Gerenciamento de Suporte por período"_s,
                            u"Gerenciamento de Suporte Analítico"_s })
                        .Ocupar(1, 3) },
                { u"Departamento"_s, Kit(BtnEd_Departamento, u"BtnEd_Departamento"_s),
                    Kit(Lbl_Departamento, u"Lbl_Departamento"_s).Ocupar(1, 2) },
                { u"Periodo"_s, Kit(MskEd_DataIni, u"MskEd_DataIni"_s), u"a"_s,
                    Kit(MskEd_DataFin, u"MskEd_DataFin"_s) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Departamento, Lbl_Departamento,
        [] { return TPN_ConsultaEspecifica::DepartamentoSuporte(); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    // The date boxes take their mask but no check on leaving: "Gerar" checks the period.
    for (TPNMaskEdit *data : { MskEd_DataIni, MskEd_DataFin }) {
        RegistrarData(data);
        data->OnExit = nullptr;
    }
    CmbBox_TipoGerenciamento->setCurrentIndex(Tp_Periodo);
    connect(CmbBox_TipoGerenciamento, &QComboBox::currentIndexChanged, this,
        [this] { CmbBox_TipoGerenciamentoChange(); });
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_GerenciamentoSuporte::CmbBox_TipoGerenciamentoChange()
{
    const bool periodo = CmbBox_TipoGerenciamento->currentIndex() == Tp_Periodo;
    for (TPNMaskEdit *data : { MskEd_DataIni, MskEd_DataFin }) {
        data->clear();
        data->setEnabled(periodo);
    }
}

void TfRel_GerenciamentoSuporte::Btn_GerarClick()
{
    const int departamento = Chave(BtnEd_Departamento);
    const int escolhido = departamento == 0 ? TDMRel_GerenciamentoSuporte::kTodosDepartamentos : departamento;
    if (CmbBox_TipoGerenciamento->currentIndex() == Tp_Analitico) {
        auto modulo = std::make_unique<TDMRel_GerenciamentoSuporte>();
        modulo->FDepartamento = escolhido;
        modulo->Gerar();
        modulo.release();
        return;
    }
    // An impossible date reads as none, so it is refused like an empty box.
    const TDate inicio = Data(MskEd_DataIni);
    const TDate fim = Data(MskEd_DataFin);
    if (inicio == 0 || fim == 0 || inicio > fim)
        throw TExceptionValidacao(u"Insira um período válido!"_s);
    auto modulo = std::make_unique<TDMRel_GerenciamentoSuporte>();
    modulo->FDataIni = inicio;
    modulo->FDataFin = fim;
    modulo->FDepartamento = escolhido;
    modulo->GerarPeriodo();
    modulo.release();
}
