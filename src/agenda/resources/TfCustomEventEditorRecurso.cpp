#include "agenda/resources/TfCustomEventEditorRecurso.h"

#include "agenda/appointments/TCadastroAgendaStatus.h"
#include "agenda/resources/TOtr_RecursoAgendamento.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNTeclado.h"

#include <QRegularExpressionValidator>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

TfCustomEventEditorRecurso::TfCustomEventEditorRecurso(QWidget *pDono)
    : TSchedulerEditorEvento(pDono)
{
    setObjectName(u"fCustomEventEditorRecurso"_s);
    SetCaption(u"Suporte Externo"_s);
    btnOk->setText(u"Salvar [F10]"_s);
    btnCancel->setText(u"Cancelar [F9]"_s);
    btnDelete->setText(u"Excluir"_s);
    btnOk->setAutoDefault(false);
    btnOk->setDefault(false);

    Lbl_ID = new TPNLabel(this);
    Lbl_ID->setObjectName(u"Lbl_ID"_s);
    Lbl_ID->setText(u"0"_s);
    Lbl_ID->setVisible(false);
    CriarEdit(BtnEd_Funcionario, Lbl_Funcionario, u"BtnEd_Funcionario"_s, u"Lbl_Funcionario"_s);
    CriarEdit(BtnEd_Recurso, Lbl_Recurso, u"BtnEd_Recurso"_s, u"Lbl_Recurso"_s);
    connect(BtnEd_Funcionario, &QLineEdit::textChanged, this, [this] {
        FFuncionarioAlterado = true;
        if (!BtnEd_Funcionario->text().trimmed().isEmpty())
            Evento().SetCustomizado(u"FK_RESPONSAVEL"_s, Numero(BtnEd_Funcionario));
    });
    connect(BtnEd_Recurso, &QLineEdit::textChanged, this, [this] {
        FRecursoAlterado = true;
        const Variant recurso = Numero(BtnEd_Recurso);
        Evento().SetCustomizado(u"FK_RECURSO"_s, recurso.IsNullOrEmpty() ? Variant(0) : recurso);
    });
    cbTipo = new TPNComboBox(this);
    cbTipo->setObjectName(u"cbTipo"_s);
    cbTipo->addItems(Tipos());
    connect(cbTipo, &QComboBox::currentIndexChanged, this,
        [this](int pIndice) { Evento().SetCustomizado(u"TIPO"_s, Variant(pIndice)); });

    SetKeyPreview(true);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

const QStringList &TfCustomEventEditorRecurso::Tipos()
{
    static const QStringList tipos { u"Curso"_s, u"Treinamento Interno"_s, u"Reunião Cliente"_s,
        u"Processo Seletivo"_s, u"Atendimento ADM."_s, u"Outros"_s };
    return tipos;
}

void TfCustomEventEditorRecurso::CriarEdit(
    TPNButtonEdit *&pEdit, TPNLabel *&pRotulo, const QString &pNome, const QString &pRotuloNome)
{
    pEdit = new TPNButtonEdit(this);
    pEdit->setObjectName(pNome);
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), pEdit));
    pRotulo = new TPNLabel(this);
    pRotulo->setObjectName(pRotuloNome);
    pEdit->OnExit = [this](QObject *Sender) {
        ExecutarProtegido(this, [this, Sender] { MostrarRotulo(static_cast<TPNButtonEdit *>(Sender)); });
    };
    pEdit->OnButtonClick = [this](QObject *Sender) {
        ExecutarProtegido(this, [this, Sender] { Consultar(static_cast<TPNButtonEdit *>(Sender)); });
    };
}

void TfCustomEventEditorRecurso::MontarLayout()
{
    AdicionarItem(u"Descrição"_s, teSubject, cbTipo);
    AdicionarItem(u"Funcionário"_s, BtnEd_Funcionario, Lbl_Funcionario);
    AdicionarItem(u"Recurso"_s, BtnEd_Recurso, Lbl_Recurso);
    AdicionarItem(u"Início"_s, deStart, teStart);
    AdicionarItem(u"Final"_s, deEnd, teEnd);
    AdicionarItem(u"Dia inteiro"_s, cbAllDayEvent);
    AdicionarItem(u"Status"_s, icbShowTimeAs);
    AdicionarItem(QString(), icbLabel);
    MostrarItem(icbLabel, false);
    AdicionarItem(QString(), teLocation);
    MostrarItem(teLocation, false);
    for (QDateTimeEdit *data : std::initializer_list<QDateTimeEdit *> { deStart, deEnd })
        data->setDisplayFormat(u"dd/MM/yyyy"_s);
    cbAllDayEvent->setText(QString());
}

void TfCustomEventEditorRecurso::PrepararControles()
{
    TSchedulerEditorEvento::PrepararControles();
    icbShowTimeAs->clear();
    for (const char *status : TCadastroAgendaStatusDescricao)
        icbShowTimeAs->addItem(QString::fromUtf8(status));
}

void TfCustomEventEditorRecurso::CarregarValores()
{
    TSchedulerEditorEvento::CarregarValores();
    TSchedulerEvento &evento = Evento();
    const Variant id = evento.Customizado(u"ID"_s);
    Lbl_ID->setText(id.IsNullOrEmpty() ? u"0"_s : id.AsString());
    const Variant responsavel = evento.Customizado(u"FK_RESPONSAVEL"_s);
    const Variant recurso = evento.Customizado(u"FK_RECURSO"_s).IsNullOrEmpty()
        ? evento.RecursoID
        : evento.Customizado(u"FK_RECURSO"_s);
    const auto texto = [](const Variant &pValor) {
        return pValor.IsNullOrEmpty() || pValor.AsInteger() == 0 ? QString() : pValor.AsString();
    };
    BtnEd_Funcionario->setText(texto(responsavel));
    BtnEd_Recurso->setText(texto(recurso));
    MostrarRotulo(BtnEd_Funcionario);
    MostrarRotulo(BtnEd_Recurso);
    const Variant tipo = evento.Customizado(u"TIPO"_s);
    cbTipo->setCurrentIndex(tipo.IsNullOrEmpty() ? 0 : tipo.AsInteger());
    if (responsavel.IsNullOrEmpty())
        icbShowTimeAs->setCurrentIndex(int(TCadastroAgendaStatus::CadAgeSt_Programado));
    FFuncionarioAlterado = false;
    FRecursoAlterado = false;
}

Variant TfCustomEventEditorRecurso::Numero(const TPNButtonEdit *pEdit) const
{
    bool numero = false;
    const int valor = pEdit->text().trimmed().toInt(&numero);
    return numero ? Variant(valor) : Variant::Null();
}

void TfCustomEventEditorRecurso::MostrarRotulo(TPNButtonEdit *pEdit)
{
    TPNLabel *rotulo = pEdit == BtnEd_Funcionario ? Lbl_Funcionario : Lbl_Recurso;
    const Variant chave = Numero(pEdit);
    if (chave.IsNullOrEmpty()) {
        rotulo->clear();
        return;
    }
    const Variant achado = pEdit == BtnEd_Funcionario
        ? TBaseDadosPadrao::BD()->GetLookup(
            chave, u"ID"_s, u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_FUNCIONARIO = 'S' "_s)
        : TBaseDadosPadrao::BD()->GetLookup(chave, u"ID"_s, u"RECURSO"_s, u"DESCRICAO"_s);
    if (achado.IsNullOrEmpty()) {
        rotulo->clear();
        pEdit->clear();
    } else {
        rotulo->setText(achado.AsString());
    }
}

void TfCustomEventEditorRecurso::Consultar(TPNButtonEdit *pEdit)
{
    const int escolhido = pEdit == BtnEd_Funcionario ? TPN_Consulta::Funcionario(QString())
                                                     : TPN_ConsultaEspecifica::Recurso(QString());
    if (escolhido == 0)
        return;
    const bool focado = pEdit->hasFocus();
    TPN_Interface::SetValue(pEdit, escolhido);
    MostrarRotulo(pEdit);
    if (focado)
        MoverFocoAdiante(this);
}

bool TfCustomEventEditorRecurso::ValidarOk()
{
    if (!TSchedulerEditorEvento::ValidarOk())
        return false;
    if (BtnEd_Funcionario->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"É necessário selecionar o funcionário!"_s);
    if (BtnEd_Recurso->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"É necessário selecionar o recurso!"_s);
    if (TOtr_RecursoAgendamento::ExisteAgendamento(Lbl_ID->text().toInt(), BtnEd_Recurso->text().toInt(),
            Rtl::FromQDateTime(InicioEditado()), Rtl::FromQDateTime(FimEditado())))
        throw TExceptionValidacao(TOtr_RecursoAgendamento::kMensagemConflito);
    EscreverEdits(false);
    return true;
}

void TfCustomEventEditorRecurso::EscreverEdits(bool pSoAlterados)
{
    TSchedulerEvento &evento = Evento();
    const auto valor = [this](const TPNButtonEdit *pEdit) {
        const Variant numero = Numero(pEdit);
        return numero.IsNullOrEmpty() ? Variant(0) : numero;
    };
    if (!pSoAlterados || FFuncionarioAlterado)
        evento.SetCustomizado(u"FK_RESPONSAVEL"_s, valor(BtnEd_Funcionario));
    if (!pSoAlterados || FRecursoAlterado) {
        evento.SetCustomizado(u"FK_RECURSO"_s, valor(BtnEd_Recurso));
        evento.RecursoID = Numero(BtnEd_Recurso);
    }
    evento.SetCustomizado(u"TIPO"_s, Variant(cbTipo->currentIndex()));
}

void TfCustomEventEditorRecurso::GravarValores()
{
    TSchedulerEditorEvento::GravarValores();
    EscreverEdits(true);
}

void TfCustomEventEditorRecurso::AntesDeFechar()
{
    if (BtnEd_Funcionario->text().trimmed().isEmpty())
        SetModificado(false);
}

void TfCustomEventEditorRecurso::showEvent(QShowEvent *pEvento)
{
    TSchedulerEditorEvento::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
    SetModificado(true);
}

void TfCustomEventEditorRecurso::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_ESCAPE) {
        btnCancel->click();
        Key = 0;
        return;
    }
    if (Key == TPNTeclado::VK_F5) {
        for (TPNButtonEdit *edit : { BtnEd_Funcionario, BtnEd_Recurso })
            if (focusWidget() == edit) {
                Key = 0;
                ExecutarProtegido(this, [this, edit] { Consultar(edit); });
                return;
            }
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, btnOk, btnCancel);
}
