#include "fixedreports/TfRel_AtendimentoPausado.h"

#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_AtendimentoPausado.h"
#include "fixedreports/TRelFixo_Layout.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_AtendimentoPausado> fRel_AtendimentoPausado;

TfRel_AtendimentoPausado::TfRel_AtendimentoPausado(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_AtendimentoPausado"_s);
    SetCaption(u"Relatorio de Atendimentos Pausados"_s);
    Montar();
    fRel_AtendimentoPausado = this;
}

TfRel_AtendimentoPausado::~TfRel_AtendimentoPausado() = default;

void TfRel_AtendimentoPausado::Montar()
{
    QStringList tipos = TRelFixo::TiposSuporte();
    tipos << u"TODOS"_s;
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Cliente"_s, Kit(BtnEd_Cliente, u"BtnEd_Cliente"_s),
                    Kit(Lbl_Cliente, u"Lbl_Cliente"_s).Ocupar(1, 2) },
                { u"Usuario Digitaçao"_s, Kit(BtnEd_Atendente, u"BtnEd_Atendente"_s),
                    Kit(Lbl_Atendente, u"Lbl_Atendente"_s).Ocupar(1, 2) },
                { u"Tecnico"_s, Kit(BtnEd_Tecnico, u"BtnEd_Tecnico"_s),
                    Kit(Lbl_Tecnico, u"Lbl_Tecnico"_s).Ocupar(1, 2) },
                { u"Departamento"_s, Kit(BtnEd_Funcao, u"BtnEd_Funcao"_s),
                    Kit(Lbl_Funcao, u"Lbl_Funcao"_s).Ocupar(1, 2) },
                { u"Periodo"_s,
                    Kit(CmbBox_DataTipo, u"CmbBox_DataTipo"_s)
                        .Itens({ u"Data Inicio"_s, u"Data Fim"_s, u"Todos"_s }),
                    Kit(MkEd_DataIni, u"MkEd_DataIni"_s), Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
                { u"Tipo Suporte"_s, Kit(CmbBox_TipoSuporte, u"CmbBox_TipoSuporte"_s).Itens(tipos),
                    u"Ordem"_s,
                    Kit(CmbBox_Ordem, u"CmbBox_Ordem"_s)
                        .Itens({ u"Data Inicial Decrescente"_s, u"Data Inicial Crescente "_s,
                            u"Grau Crescente "_s, u"Grau Decrescente"_s, u"Codigo Atendente Crescente "_s,
                            u"Codigo Atendente Decrescente"_s, u"Atendente Crescente"_s,
                            u"Atendente Decrescente"_s }) },
            },
            Linha { Estica(), Kit(Btn_LimpaFiltro, u"Btn_LimpaFiltro"_s).Texto(u"Limpar Filtros"_s),
                Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    RegistrarConsulta(BtnEd_Cliente, Lbl_Cliente, [] { return TPN_Consulta::Cliente(QString(), true); },
        { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, QString() });
    RegistrarUsuarioDigitacao(BtnEd_Atendente, Lbl_Atendente, BtnEd_Funcao);
    RegistrarConsulta(BtnEd_Tecnico, Lbl_Tecnico, [] { return TPN_Consulta::Funcionario(QString()); },
        { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_FUNCIONARIO = 'S'"_s });
    RegistrarConsulta(BtnEd_Funcao, Lbl_Funcao, [] { return TPN_Consulta::Departamento(); },
        { u"CADASTRO_DEPARTAMENTO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    // The dates are not checked on leaving them, nor their order on generating.
    for (TPNMaskEdit *data : { MkEd_DataIni, MkEd_DataFim }) {
        RegistrarData(data);
        data->OnExit = nullptr;
    }
    LimpaFiltro();
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
    Btn_LimpaFiltro->OnClick = [this](QObject *) { LimpaFiltro(); };
}

void TfRel_AtendimentoPausado::LimpaFiltro()
{
    TfRel_::LimpaFiltro();
    CmbBox_Ordem->setCurrentIndex(0);
    CmbBox_DataTipo->setCurrentIndex(int(TSuportePeriodo::Suporte_DataInicio));
    CmbBox_TipoSuporte->setCurrentIndex(kTipoSuporteTodos);
}

void TfRel_AtendimentoPausado::btnGerarClick()
{
    auto modulo = std::make_unique<TDMRel_AtendimentoPausado>();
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
    modulo->FOrdem = CmbBox_Ordem->currentIndex();
    const int tipoSuporte = CmbBox_TipoSuporte->currentIndex();
    modulo->FTipoSup = qint8(tipoSuporte >= 0 && tipoSuporte < kTipoSuporteTodos ? tipoSuporte : -1);
    modulo->Gerar();
    modulo.release();
}
