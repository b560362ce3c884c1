#include "fixedreports/TfRel_ControleTarefa.h"

#include "core/TExceptions.h"
#include "core/TTarefaTipo.h"
#include "fixedreports/TDMRel_ControleTarefa.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_ControleTarefa> fRel_ControleTarefa;

TfRel_ControleTarefa::TfRel_ControleTarefa(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_ControleTarefa"_s);
    SetCaption(u"Relatório de Controle de Tarefas"_s);
    SetKeyPreview(true);
    Montar();
    fRel_ControleTarefa = this;
}

TfRel_ControleTarefa::~TfRel_ControleTarefa() = default;

void TfRel_ControleTarefa::Montar()
{
    QStringList tipos = TTarefaTipo::Textos();
    tipos << u"Todos"_s;
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo"_s, Kit(Cmb_Tipo, u"Cmb_Tipo"_s).Itens(tipos).Ocupar(1, 3) },
                { u"Sistema"_s, Kit(BtnEd_Sistema, u"BtnEd_Sistema"_s),
                    Kit(Lbl_Sistema, u"Lbl_Sistema"_s).Ocupar(1, 2) },
                { u"Versão"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_VersaoLkp, u"Lbl_VersaoLkp"_s).Ocupar(1, 2) },
                { u"Periodo"_s, Kit(MkEd_DataIni, u"MkEd_DataIni"_s), u"a"_s,
                    Kit(MkEd_DataFim, u"MkEd_DataFim"_s) },
            },
            Linha { Estica(), Kit(Btn_Gerar, u"Btn_Gerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    Cmb_Tipo->setCurrentIndex(Cmb_Tipo->count() - 1);
    RegistrarConsulta(BtnEd_Sistema, Lbl_Sistema, [] { return TPN_Consulta::Sistema(); },
        { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Versao, Lbl_VersaoLkp,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema);
    TPN_Interface::setLink(Lbl_VersaoLkp, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    RegistrarData(MkEd_DataIni);
    RegistrarData(MkEd_DataFim);
    RegistrarGerar(Btn_Gerar, [this] { Btn_GerarClick(); });
}

void TfRel_ControleTarefa::Btn_GerarClick()
{
    if (Cmb_Tipo->currentText().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione um Tipo!"_s);
    if (BtnEd_Versao->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione uma Versão!"_s);
    auto modulo = std::make_unique<TDMRel_ControleTarefa>();
    modulo->FTipo = quint8(Cmb_Tipo->currentIndex());
    modulo->FVersao = Chave(BtnEd_Versao);
    if (!BtnEd_Sistema->text().trimmed().isEmpty())
        modulo->FSistema = Chave(BtnEd_Sistema);
    LerPeriodo(MkEd_DataIni, MkEd_DataFim, modulo->FDataIni, modulo->FDataFim);
    modulo->Gerar();
    modulo.release();
}
