#include "fixedreports/TfRel_SuporteGraficosGeral.h"

#include "core/TExceptions.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_SuporteGraficosGeral.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_SuporteGraficosGeral> fRel_SuporteGraficosGeral;

TfRel_SuporteGraficosGeral::TfRel_SuporteGraficosGeral(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_SuporteGraficosGeral"_s);
    SetCaption(u"Relatório de Geral de Suporte - Gráficos"_s);
    Montar();
    fRel_SuporteGraficosGeral = this;
}

TfRel_SuporteGraficosGeral::~TfRel_SuporteGraficosGeral() = default;

void TfRel_SuporteGraficosGeral::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Período"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"à"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s), Vazio() },
                { u"Tipo "_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                        .Itens(TDMRel_SuporteGraficosGeral::TiposRelatorio())
                        .Ocupar(1, 3),
                    Vazio() },
                { u"Departamento"_s, Kit(BtnEd_Dpto, u"BtnEd_Dpto"_s),
                    Kit(Lbl_Dpto, u"Lbl_Dpto"_s).Ocupar(1, 3) },
            },
            Linha { Estica(), Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Dpto, Lbl_Dpto, [] { return TPN_Consulta::Departamento(); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    // Only the start date is checked on leaving it; "Gerar" checks both.
    MkEd_DataFim->OnExit = nullptr;
    CmbBox_Tipo->setCurrentIndex(TDMRel_SuporteGraficosGeral::em_IndexTagGrafico);
    RegistrarGerar(Btn_Pesquisar, [this] { Btn_PesquisarClick(); });
}

void TfRel_SuporteGraficosGeral::Btn_PesquisarClick()
{
    if (DataVazia(MkEd_DataIni) || DataVazia(MkEd_DataFim)) {
        MkEd_DataIni->setFocus();
        throw TExceptionValidacao(u"O campo data é obrigatório!"_s);
    }
    TDate inicio = 0;
    TDate fim = 0;
    LerPeriodo(MkEd_DataIni, MkEd_DataFim, inicio, fim);
    auto modulo = std::make_unique<TDMRel_SuporteGraficosGeral>();
    modulo->FDataIni = inicio;
    modulo->FDataFim = fim;
    modulo->FDepartamentoID = Chave(BtnEd_Dpto);
    using T = TDMRel_SuporteGraficosGeral;
    switch (CmbBox_Tipo->currentIndex()) {
    case T::em_IndexTagGrafico:
    case T::em_IndexTagSintetico:
        modulo->GerarIndiceTag(T::TEnumRelatorioTipo(CmbBox_Tipo->currentIndex()));
        break;
    case T::em_TipoContatoGrafico:
        modulo->GerarContato();
        break;
    case T::em_TempoAtendimentoGrafico:
        modulo->GerarTempoAtendimento();
        break;
    default:
        // A kind that matches no item generates nothing.
        return;
    }
    modulo.release();
}
