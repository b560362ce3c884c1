#include "fixedreports/TfRel_SuporteGeral.h"

#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_SuporteGeral.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_SuporteGeral> fRel_SuporteGeral;

namespace {

// The states offered, in the order of the status box; "Atendimento Pausado" is not one.
const QList<int> kStatus { -1, 0, 1, 3, 4 };

} // namespace

TfRel_SuporteGeral::TfRel_SuporteGeral(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_SuporteGeral"_s);
    SetCaption(u"Relatorio Geral de Atendentes"_s);
    Montar();
    fRel_SuporteGeral = this;
}

TfRel_SuporteGeral::~TfRel_SuporteGeral() = default;

void TfRel_SuporteGeral::Montar()
{
    QStringList tipos = TRelFixo::TiposSuporte();
    tipos << u"Todos"_s;
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Status"_s,
                    Kit(CmbBox_Status, u"CmbBox_Status"_s)
                        .Itens({ u"Todos"_s, u"Em Atendimento"_s, u"Em Espera"_s, u"Finalizado"_s,
                            u"Sem Solução"_s }),
                    u"Ordem"_s,
                    Kit(CmbBox_Ordem, u"CmbBox_Ordem"_s)
                        .Itens({ u"Data Inicial Decrescente"_s, u"Data Inicial Crescente "_s,
                            u"Data Final Crescente "_s, u"Data Final Decrescente"_s,
                            u"Codigo Atendente Crescente "_s, u"Codigo Atendente Decrescente"_s,
                            u"Atendente Crescente"_s, u"Atendente Decrescente"_s }) },
                { u"Usuario Digitaçao"_s, Kit(BtnEd_Atendente, u"BtnEd_Atendente"_s),
                    Kit(Lbl_Atendente, u"Lbl_Atendente"_s).Ocupar(1, 2) },
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2) },
                { u"Periodo"_s,
                    Kit(CmbBox_DataTipo, u"CmbBox_DataTipo"_s)
                        .Itens({ u"Data Inicio"_s, u"Data Fim"_s, u"Todos"_s }),
                    Kit(MkEd_DataIni, u"MkEd_DataIni"_s), Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
                { u"Tipo"_s, Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens({ u"Sintético"_s, u"Analítico"_s }),
                    u"Tipo Suporte"_s, Kit(CmbBox_TipoSuporte, u"CmbBox_TipoSuporte"_s).Itens(tipos) },
                { u"Departamento"_s, Kit(BtnEd_Funcao, u"BtnEd_Funcao"_s),
                    Kit(Lbl_Funcao, u"Lbl_Funcao"_s).Ocupar(1, 2) },
                { u"Tecnico"_s, Kit(BtnEd_Tecnico, u"BtnEd_Tecnico"_s),
                    Kit(Lbl_Tecnico, u"Lbl_Tecnico"_s).Ocupar(1, 2) },
            },
            Linha { Estica(), Kit(Btn_LimpaFiltro, u"Btn_LimpaFiltro"_s).Texto(u"Limpar Filtros"_s),
                Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarUsuarioDigitacao(BtnEd_Atendente, Lbl_Atendente, BtnEd_Funcao);
    RegistrarConsulta(BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(QString(), true); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, QString() });
    RegistrarConsulta(BtnEd_Tecnico, Lbl_Tecnico, [] { return TPN_Consulta::Funcionario(QString()); },
        { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_FUNCIONARIO = 'S'"_s });
    RegistrarConsulta(BtnEd_Funcao, Lbl_Funcao, [] { return TPN_Consulta::Departamento(); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    LimpaFiltro();
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
    Btn_LimpaFiltro->OnClick = [this](QObject *) { LimpaFiltro(); };
}

void TfRel_SuporteGeral::LimpaFiltro()
{
    TfRel_::LimpaFiltro();
    CmbBox_Status->setCurrentIndex(0);
    CmbBox_Ordem->setCurrentIndex(0);
    CmbBox_DataTipo->setCurrentIndex(int(TSuportePeriodo::Suporte_DataInicio));
    CmbBox_TipoSuporte->setCurrentIndex(kTipoSuporteTodos);
    CmbBox_Tipo->setCurrentIndex(int(TTipoRelatorio::Suporte_Sintetico));
}

void TfRel_SuporteGeral::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_SuporteGeral>();
    modulo->FCliente = Chave(BtnEd_Cliente);
    modulo->FSuporte = Chave(BtnEd_Atendente);
    modulo->FTecnico = Chave(BtnEd_Tecnico);
    modulo->FDpto = Chave(BtnEd_Funcao);
    if (!DataVazia(MkEd_DataIni) && !DataVazia(MkEd_DataFim)) {
        modulo->FDataIni = Data(MkEd_DataIni);
        modulo->FDataFim = Data(MkEd_DataFim);
        modulo->FPeriodo = TSuportePeriodo(qBound(0, CmbBox_DataTipo->currentIndex(), 2));
    } else
        modulo->FPeriodo = TSuportePeriodo::Suporte_NaoFiltrar;
    modulo->FStatus = kStatus.value(CmbBox_Status->currentIndex(), -1);
    modulo->FOrdem = CmbBox_Ordem->currentIndex();
    const int tipoSuporte = CmbBox_TipoSuporte->currentIndex();
    modulo->FTipoSup = qint8(tipoSuporte >= 0 && tipoSuporte < kTipoSuporteTodos ? tipoSuporte : -1);
    modulo->FTipo = CmbBox_Tipo->currentIndex() == 1 ? TTipoRelatorio::Suporte_Analitico
                                                     : TTipoRelatorio::Suporte_Sintetico;
    modulo->Gerar();
    modulo.release();
}
