#include "fixedreports/TfRel_Suporte.h"

#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TmDMRel_SuporteTempo.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QDate>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TSuporteTempo;

QPointer<TfRel_Suporte> fRel_Suporte;

TfRel_Suporte::TfRel_Suporte(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_Suporte"_s);
    SetCaption(u"Relatório de Tempo de Suporte"_s);
    Montar();
    fRel_Suporte = this;
}

TfRel_Suporte::~TfRel_Suporte() = default;

void TfRel_Suporte::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 3) },
                { u"Data Inicial"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"Data Final"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s), Vazio() },
                { u"Tipo "_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                        .Itens({ u"Tempo de Suporte"_s, u"Suporte por Mês"_s, u"Suporte por Dia da Semana"_s,
                            u"Suporte em Momentos Críticos"_s })
                        .Ocupar(1, 3),
                    Vazio() },
                { u"Ano"_s,
                    Kit(SpEd_Ano, u"SpEd_Ano"_s).Com([](TPNSpinEdit &pSpin) { pSpin.setRange(1900, 2200); }),
                    Vazio(), Vazio(), Vazio() },
                { u"Departamento"_s, Kit(BtnEd_Dpto, u"BtnEd_Dpto"_s),
                    Kit(Lbl_Dpto, u"Lbl_Dpto"_s).Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarCliente(BtnEd_Cliente, Lbl_Cliente);
    RegistrarConsulta(BtnEd_Dpto, Lbl_Dpto, [] { return TPN_Consulta::Departamento(); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    // Only the start date is checked on leaving it.
    MkEd_DataFim->OnExit = nullptr;
    CmbBox_Tipo->setCurrentIndex(Tp_Tempo);
    SpEd_Ano->setEnabled(false);
    connect(CmbBox_Tipo, &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    RegistrarGerar(Btn_Pesquisar, [this] { Btn_PesquisarClick(); });
}

void TfRel_Suporte::showEvent(QShowEvent *pEvento)
{
    SpEd_Ano->setValue(QDate::currentDate().year());
    TfRel_::showEvent(pEvento);
}

void TfRel_Suporte::CmbBox_TipoChange()
{
    const int tipo = CmbBox_Tipo->currentIndex();
    BtnEd_Cliente->setEnabled(tipo == Tp_Tempo);
    MkEd_DataIni->setEnabled(tipo != Tp_Mes);
    MkEd_DataFim->setEnabled(tipo != Tp_Mes);
    SpEd_Ano->setEnabled(tipo == Tp_Mes);
    LimpaFiltro();
}

void TfRel_Suporte::Btn_PesquisarClick()
{
    const int departamento = Chave(BtnEd_Dpto);
    switch (CmbBox_Tipo->currentIndex()) {
    case Tp_Tempo: {
        auto modulo = std::make_unique<TmDMRel_SuporteTempo>();
        modulo->FCliente = Chave(BtnEd_Cliente);
        modulo->FDepartamento = departamento;
        modulo->FDataIni = Data(MkEd_DataIni);
        modulo->FDataFim = Data(MkEd_DataFim);
        modulo->Gerar();
        modulo.release();
        break;
    }
    case Tp_Mes: {
        auto modulo = std::make_unique<TDMRel_SuportePorMes>();
        modulo->FDepartamento = departamento;
        modulo->FAno = SpEd_Ano->value();
        modulo->Gerar();
        modulo.release();
        break;
    }
    case Tp_Dia:
    case Tp_Critico: {
        auto modulo = std::make_unique<TDMRel_SuportePorDia>();
        modulo->FDepartamento = departamento;
        modulo->FDataIni = Data(MkEd_DataIni);
        modulo->FDataFim = Data(MkEd_DataFim);
        if (CmbBox_Tipo->currentIndex() == Tp_Dia)
            modulo->Gerar();
        else
            modulo->gerarHorarioCritico();
        modulo.release();
        break;
    }
    default:
        break;
    }
}
