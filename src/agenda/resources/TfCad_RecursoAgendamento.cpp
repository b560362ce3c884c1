#include "agenda/resources/TfCad_RecursoAgendamento.h"

#include "access/TPN_Mensagem.h"
#include "agenda/resources/TOtr_RecursoAgendamento.h"
#include "agenda/resources/TfCustomEventEditorRecurso.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerConfiguracao.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_RecursoAgendamento> fCad_RecursoAgendamento;

TfCad_RecursoAgendamento::TfCad_RecursoAgendamento(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_RecursoAgendamento"_s);
    SetCaption(u"Agendamento de Recursos"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(1000, 640);
    FCadastro = new TOtr_RecursoAgendamento(this);
    Montar();
    PrepararScheduler();
    TSchedulerConfiguracao::Rotulos().clear();
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        ExecutarProtegido(this, [&] { FormKeyDown(Sender, Key, Shift); });
    };
    fCad_RecursoAgendamento = this;
}

TfCad_RecursoAgendamento::~TfCad_RecursoAgendamento() = default;

QColor TfCad_RecursoAgendamento::CorEstado(int pEstado)
{
    switch (pEstado) {
    case 1:
        return QColor(192, 220, 192);
    case 2:
        return QColor(239, 200, 201);
    default:
        return Qt::white;
    }
}

void TfCad_RecursoAgendamento::Montar()
{
    cxSchd_Recurso = new TScheduler;
    cxSchd_Recurso->setObjectName(u"cxSchd_Recurso"_s);
    TPN_Layout::Montar(this,
        Coluna {
            Linha {
                u"Recursos"_s,
                Kit(Mult_Recursos, u"Mult_Recursos"_s)
                    .Com([](TMultiSelect &pMulti) { pMulti.setMinimumHeight(30); })
                    .Fator(1),
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
            },
            Linha {
                Estica(),
                u"Status"_s,
                RotuloNaCor(u"Lbl_Programado"_s, u"Programado"_s, CorEstado(0)),
                RotuloNaCor(u"Lbl_Finalizado"_s, u"Finalizado"_s, CorEstado(1)),
                RotuloNaCor(u"Lbl_Cancelado"_s, u"Cancelado"_s, CorEstado(2)),
            },
            TItem(cxSchd_Recurso).Fator(1),
        });
    Mult_Recursos->SetInsereValorRepetido(false);
    Mult_Recursos->OnClickButton
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultarRecurso(); }); };
    Mult_Recursos->edtOnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key != TPNTeclado::VK_F5 && Key != TPNTeclado::VK_RETURN)
            return;
        const quint16 tecla = Key;
        Key = 0;
        ExecutarProtegido(
            this, [&] { tecla == TPNTeclado::VK_F5 ? ConsultarRecurso() : AdicionarRecursoDigitado(); });
    };
    Mult_Recursos->edtOnKeyPress
        = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
}

// Every dialog of this scheduler is the booking editor, whatever the process installed.
void TfCad_RecursoAgendamento::PrepararScheduler()
{
    TOtr_RecursoAgendamento::MapearArmazenamento(
        *cxSchd_Recurso->Armazenamento(), FCadastro->DataSource(), FCadastro->DtSrcRecurso());
    cxSchd_Recurso->SetEditorForm([](QWidget *pDono) -> std::unique_ptr<TSchedulerEditorEvento> {
        return std::make_unique<TfCustomEventEditorRecurso>(pDono);
    });
    cxSchd_Recurso->OnAntesExcluir
        = [](const TSchedulerEvento &) { return TPN_Mensagem::Confirmacao(u"Deseja excluir o evento?"_s); };
    cxSchd_Recurso->SetVisaoTipo(TSchedulerVisaoTipo::svDia);
    cxSchd_Recurso->SetAgruparPorRecurso(true);
    cxSchd_Recurso->setEnabled(false);
}

void TfCad_RecursoAgendamento::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (FMostrado)
        return;
    FMostrado = true;
    ExecutarProtegido(this, [this] { FormShow(); });
}

// The state brushes are every scheduler's: the booking legend's colours from here on.
void TfCad_RecursoAgendamento::FormShow()
{
    TPN_Interface::SetupInterface(this);
    for (int estado = 0; estado < 3; ++estado)
        TSchedulerConfiguracao::SetPincelEstado(estado, QBrush(CorEstado(estado)));
    Mult_Recursos->SetEditFocus();
}

void TfCad_RecursoAgendamento::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
    if (Key == TPNTeclado::VK_F4) {
        Key = 0;
        Btn_LimparPesquisa->click();
    }
}

void TfCad_RecursoAgendamento::AdicionarRecurso(int pId)
{
    const Variant descricao = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pId), u"ID"_s, u"RECURSO"_s, u"DESCRICAO"_s, QString(), nullptr, false);
    if (descricao.IsNullOrEmpty() || descricao.AsString().isEmpty())
        return;
    Mult_Recursos->Add(descricao.AsString(), Variant(pId));
    Mult_Recursos->SetEditText(QString());
}

void TfCad_RecursoAgendamento::AdicionarRecursoDigitado()
{
    bool numero = false;
    const int id = Mult_Recursos->EditText().trimmed().toInt(&numero);
    if (numero && id != 0)
        AdicionarRecurso(id);
}

void TfCad_RecursoAgendamento::ConsultarRecurso()
{
    if (const int escolhido = TPN_ConsultaEspecifica::Recurso(QString()); escolhido != 0)
        AdicionarRecurso(escolhido);
}

void TfCad_RecursoAgendamento::Btn_PesquisarClick()
{
    FRecursos.clear();
    if (Mult_Recursos->Count() == 0)
        throw TExceptionValidacao(u"É necessário selecionar o Recurso"_s);
    for (const Variant &chave : Mult_Recursos->RetornarListaKey())
        FRecursos << chave.AsInteger();
    FCadastro->Pesquisar(FRecursos);
    cxSchd_Recurso->setEnabled(true);
}

void TfCad_RecursoAgendamento::Btn_LimparPesquisaClick()
{
    Mult_Recursos->Clear();
    FRecursos.clear();
    FCadastro->LimparPesquisa();
    cxSchd_Recurso->setEnabled(false);
}
