#include "customers/reports/TfRel_SistemaCliente.h"

#include "core/TExceptions.h"
#include "customers/reports/TDMRel_SistemaCliente.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QKeyEvent>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_SistemaCliente> fRel_SistemaCliente;

namespace {

enum TTipo { Tp_Generico = 0, Tp_Especifico = 1, Tp_Todos = 2 };
constexpr quint8 kTodosTipos = 255;

} // namespace

TfRel_SistemaCliente::TfRel_SistemaCliente(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_SistemaCliente"_s);
    SetCaption(u"Relatório de Sistemas utilizados por Cliente"_s);
    SetKeyPreview(true);
    Montar();
    fRel_SistemaCliente = this;
}

TfRel_SistemaCliente::~TfRel_SistemaCliente() = default;

void TfRel_SistemaCliente::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Sistema"_s, Kit(BtnEd_Sistema, u"BtnEd_Sistema"_s),
                    Kit(Lbl_Sistema, u"Lbl_Sistema"_s).Ocupar(1, 2) },
                { u"Versão"_s, Kit(BtnEd_Versao, u"BtnEd_Versao"_s),
                    Kit(Lbl_Versao, u"Lbl_Versao"_s).Ocupar(1, 2) },
                { u"Cidade"_s, Kit(BtnEd_Cidade, u"BtnEd_Cidade"_s),
                    Kit(Lbl_Cidade, u"Lbl_Cidade"_s).Ocupar(1, 2) },
                { u"Estado"_s, Kit(BtnEd_Estado, u"BtnEd_Estado"_s),
                    Kit(Lbl_Estado, u"Lbl_Estado"_s).Ocupar(1, 2) },
                { u"Tipo"_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens({ u"Genérico"_s, u"Específico"_s, u"Todos"_s }),
                    Vazio(), Vazio() },
                { u"Status"_s,
                    Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ u"Todos"_s, u"Ativos"_s, u"Inativos"_s }),
                    Vazio(), Vazio() },
            },
            Linha { Estica(), Kit(btnGerar, u"btnGerar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    CmbBox_Tipo->setCurrentIndex(Tp_Todos);
    CmbBox_Status->setCurrentIndex(1);
    RegistrarConsulta(BtnEd_Sistema, Lbl_Sistema, [] { return TPN_Consulta::Sistema(); },
        { u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Versao, Lbl_Versao,
        [] { return TPN_ConsultaEspecifica::Versao(QString(), QString()); },
        { u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    RegistrarConsulta(BtnEd_Cidade, Lbl_Cidade,
        [] { return TPN_Consulta::Cidade(QString(), u"Consulta de Cidade"_s); },
        { u"UF_MUNICIPIO_IBGE"_s, u"CODIGO_MUNICIPIO"_s, u"MUNICIPIO"_s, QString() });
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema);
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    MaiusculasAoDigitar(*BtnEd_Estado);
    BtnEd_Estado->setMaxLength(2);
    BtnEd_Estado->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { PesquisarEstado(); }); };
    BtnEd_Estado->OnExit = [this](QObject *) { ExitEstado(); };
    BtnEd_Estado->installEventFilter(this);
    RegistrarGerar(btnGerar, [this] { btnGerarClick(); });
}

void TfRel_SistemaCliente::showEvent(QShowEvent *pEvento)
{
    TfRel_::showEvent(pEvento);
    TPN_Interface::SetFocus(BtnEd_Sistema);
}

bool TfRel_SistemaCliente::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == BtnEd_Estado && pEvento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5) {
        ExecutarProtegido(this, [this] { PesquisarEstado(); });
        return true;
    }
    return TfRel_::eventFilter(pObjeto, pEvento);
}

void TfRel_SistemaCliente::PesquisarEstado()
{
    const QString escolhido = TPN_Consulta::Estado(QString());
    if (escolhido.isEmpty())
        return;
    TPN_Interface::SetValue(BtnEd_Estado, Variant(escolhido));
    if (BtnEd_Estado->hasFocus())
        MoverFocoAdiante(this);
    else
        ExitEstado();
}

void TfRel_SistemaCliente::ExitEstado()
{
    const QString uf = BtnEd_Estado->text().trimmed();
    const Variant achado = uf.isEmpty() ? Variant()
                                        : TBaseDadosPadrao::BD()->GetLookup(Variant(uf), u"UF"_s,
                                            u"UF_MUNICIPIO_IBGE"_s, u"UF"_s, QString(), nullptr, true);
    if (achado.IsNullOrEmpty()) {
        BtnEd_Estado->clear();
        Lbl_Estado->clear();
    } else
        Lbl_Estado->setText(achado.AsString());
}

void TfRel_SistemaCliente::btnGerarClick()
{
    if (BtnEd_Sistema->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"Selecione um sistema!"_s);
    auto modulo = std::make_unique<TDMRel_SistemaCliente>();
    modulo->Sistema = Chave(BtnEd_Sistema);
    modulo->Estado = BtnEd_Estado->text().trimmed();
    modulo->Cidade = Chave(BtnEd_Cidade);
    modulo->Versao = Chave(BtnEd_Versao);
    modulo->TipoSistema
        = CmbBox_Tipo->currentIndex() == Tp_Todos ? kTodosTipos : quint8(CmbBox_Tipo->currentIndex());
    modulo->Status = quint8(CmbBox_Status->currentIndex());
    // A failure before the hand-over frees the module here; once handed over, the preview owns it.
    modulo->Gerar();
    modulo.release();
}
