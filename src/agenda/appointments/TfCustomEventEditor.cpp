#include "agenda/appointments/TfCustomEventEditor.h"

#include "agenda/appointments/TCadastroAgendaStatus.h"
#include "config/TSysCfgTipos.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "data/TBaseDadosPadrao.h"
#include "integrations/T_Navegador.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kDicaFuncionario
    = u"[se deixado em branco, todos os funcionários visualizarão esse agendamento]"_s;
// The map-embedding service's address, without the path.
const QString kEnderecoMapa = u"AGENDA_MAPA_ENDERECO"_s;
constexpr int kAltura = 535;
constexpr int kAlturaComMapa = 768;
// What the message column of the other clients holds.
constexpr int kMaximoMensagem = 255;

Variant Buscar(const Variant &pChave, const QString &pChaveCampo, const QString &pTabela,
    const QString &pCampo, const QString &pCondicao = QString())
{
    if (pChave.IsNullOrEmpty())
        return Variant::Null();
    return TBaseDadosPadrao::BD()->GetLookup(pChave, pChaveCampo, pTabela, pCampo, pCondicao);
}

QString Texto(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : pValor.AsString();
}

// A coordinate as a number only: whatever another client stored goes into a page as digits.
QString Coordenada(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? QString() : QString::number(pValor.AsFloat(), 'g', 15);
}

} // namespace

TfCustomEventEditor::TfCustomEventEditor(QWidget *pDono)
    : TSchedulerEditorEvento(pDono)
{
    setObjectName(u"fCustomEventEditor"_s);
    SetCaption(u"Agendamento"_s);
    btnOk->setText(u"Gravar [F10]"_s);
    btnCancel->setText(u"Cancelar [F9]"_s);
    btnDelete->setText(u"Excluir"_s);
    btnOk->setAutoDefault(false);
    btnOk->setDefault(false);
    teSubject->setMaximumHeight(21);
    meMessage->setMaximumBlockCount(0);

    CriarVinculo(BtnEd_Cliente, Lbl_Cliente, u"BtnEd_Cliente"_s, u"Lbl_Cliente"_s, u"FK_CADASTRO"_s,
        [this] { BtnEd_ClienteChange(); });
    BtnEd_Cliente->setMaxLength(52);
    BtnEd_Cliente->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), BtnEd_Cliente));
    CriarVinculo(BtnEd_Categoria, Lbl_Categoria, u"BtnEd_Categoria"_s, u"Lbl_Categoria"_s, u"FK_CATEGORIA"_s,
        [this] { SetModificado(true); });
    CriarVinculo(BtnEd_Funcionario, Lbl_Funcionario, u"BtnEd_Funcionario"_s, u"Lbl_Funcionario"_s,
        u"FK_FUNCIONARIO"_s, [this] {
            SetModificado(true);
            MostrarRecurso();
        });
    // The employee is the event's resource: choosing one of the resources fills the edit.
    connect(cbResource, &QComboBox::activated, this, [this] {
        const Variant recurso = RecursoEscolhido();
        BtnEd_Funcionario->setText(recurso.IsNullOrEmpty() ? QString() : recurso.AsString());
        OnExitShowPesquisa(BtnEd_Funcionario);
    });
    CriarVinculo(BtnEd_PedidoNew, Lbl_PedidoNew, u"BtnEd_PedidoNew"_s, u"Lbl_PedidoNew"_s, u"FK_PEDIDO"_s,
        [this] { BtnEd_PedidoNewChange(); });
    CriarVinculo(BtnEd_Nota, Lbl_Nota, u"BtnEd_Nota"_s, u"Lbl_Nota"_s, u"FK_NOTA_FISCAL"_s,
        [this] { SufixosChange(); });
    CriarVinculo(
        BtnEd_Conta, Lbl_Conta, u"BtnEd_Conta"_s, u"Lbl_Conta"_s, u"FK_CONTA"_s, [this] { SufixosChange(); });
    Lbl_Funcionario->setText(kDicaFuncionario);

    teTelefone = new TPNLabel(this);
    teTelefone->setObjectName(u"teTelefone"_s);
    teEmail = new TPNLabel(this);
    teEmail->setObjectName(u"teEmail"_s);
    Lbl_NroOS = new TPNLabel(this);
    Lbl_NroOS->setObjectName(u"Lbl_NroOS"_s);
    Lbl_NroOS->setVisible(false);

    Grp_Vinculos = new QGroupBox(this);
    Grp_Vinculos->setObjectName(u"Grp_Vinculos"_s);
    auto *vinculos = new QFormLayout(Grp_Vinculos);
    vinculos->addRow(u"Pedido"_s, BtnEd_PedidoNew);
    vinculos->addRow(QString(), Lbl_PedidoNew);
    vinculos->addRow(u"Nota"_s, BtnEd_Nota);
    vinculos->addRow(QString(), Lbl_Nota);
    vinculos->addRow(u"Conta"_s, BtnEd_Conta);
    vinculos->addRow(QString(), Lbl_Conta);
    Grp_Vinculos->setVisible(false);

    Pnl_Browser = new TPNPanel(this);
    Pnl_Browser->setObjectName(u"Pnl_Browser"_s);
    auto *navegador = new QVBoxLayout(Pnl_Browser);
    Frm_Navegador1 = new TFrm_Navegador(Pnl_Browser);
    Frm_Navegador1->setObjectName(u"Frm_Navegador1"_s);
    navegador->addWidget(Frm_Navegador1);
    Corpo()->insertWidget(Corpo()->indexOf(meMessage) + 1, Grp_Vinculos);
    Corpo()->insertWidget(Corpo()->indexOf(Grp_Vinculos) + 1, Pnl_Browser);
    Pnl_Browser->setVisible(false);
    FItemMapa = nullptr;

    SetKeyPreview(true);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    resize(width(), kAltura);
}

void TfCustomEventEditor::CriarVinculo(TPNButtonEdit *&pEdit, TPNLabel *&pRotulo, const QString &pNome,
    const QString &pRotuloNome, const QString &pCampo, std::function<void()> pAoMudar)
{
    pEdit = new TPNButtonEdit(this);
    pEdit->setObjectName(pNome);
    pRotulo = new TPNLabel(this);
    pRotulo->setObjectName(pRotuloNome);
    FVinculos.push_back({ pEdit, pRotulo, pCampo, std::move(pAoMudar) });
    TPNButtonEdit *edit = pEdit;
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        TVinculo *vinculo = VinculoDe(edit);
        vinculo->Alterado = true;
        ExecutarProtegido(this, vinculo->AoMudar);
    });
    edit->OnExit = [this](QObject *Sender) { OnExitShowPesquisa(Sender); };
    edit->OnButtonClick = [this](QObject *Sender) { showPesquisa(Sender); };
}

// The resource item shows the employee typed; one that is no resource of the search shows none.
void TfCustomEventEditor::MostrarRecurso()
{
    cbResource->setCurrentIndex(IndiceDoRecurso(Variant(BtnEd_Funcionario->text())));
}

TfCustomEventEditor::TVinculo *TfCustomEventEditor::VinculoDe(const QObject *pEdit)
{
    for (TVinculo &vinculo : FVinculos)
        if (vinculo.Edit == pEdit)
            return &vinculo;
    return nullptr;
}

void TfCustomEventEditor::MontarLayout()
{
    AdicionarItem(u"Descrição"_s, teSubject);
    AdicionarItem(u"Cliente"_s, BtnEd_Cliente, Lbl_Cliente);
    AdicionarItem(u"Telefone"_s, teTelefone);
    AdicionarItem(u"E-mail"_s, teEmail);
    AdicionarItem(u"Categoria"_s, BtnEd_Categoria, Lbl_Categoria);
    AdicionarItem(u"Funcionário"_s, BtnEd_Funcionario, Lbl_Funcionario);
    AdicionarItem(u"Local/Contato"_s, teLocation);
    AdicionarItem(u"Início"_s, deStart, teStart);
    AdicionarItem(u"Final"_s, deEnd, teEnd);
    AdicionarItem(u"Dia inteiro"_s, cbAllDayEvent);
    AdicionarItem(u"Status"_s, icbShowTimeAs);
    AdicionarItem(QString(), icbLabel);
    MostrarItem(icbLabel, false);
    AdicionarItem(u"Nro Os"_s, Lbl_NroOS);
    MostrarItem(Lbl_NroOS, false);
    for (QDateTimeEdit *data : std::initializer_list<QDateTimeEdit *> { deStart, deEnd })
        data->setDisplayFormat(u"dd/MM/yyyy"_s);
    cbAllDayEvent->setText(QString());
}

void TfCustomEventEditor::PrepararControles()
{
    TSchedulerEditorEvento::PrepararControles();
    icbShowTimeAs->clear();
    for (const char *status : TCadastroAgendaStatusDescricao)
        icbShowTimeAs->addItem(QString::fromUtf8(status));
    const Variant cliente = Evento().Customizado(u"FK_CADASTRO"_s);
    BtnEd_Cliente->setEnabled(
        !(Evento().NovoSemSerie() && !cliente.IsNullOrEmpty() && cliente.AsInteger() != 0));
    LimparVinculosDocumentos();
}

void TfCustomEventEditor::LimparVinculosDocumentos()
{
    for (TPNButtonEdit *edit : { BtnEd_PedidoNew, BtnEd_Nota, BtnEd_Conta })
        edit->clear();
}

void TfCustomEventEditor::CarregarValores()
{
    TSchedulerEditorEvento::CarregarValores();
    TSchedulerEvento &evento = Evento();
    if (evento.NovoSemSerie()) {
        // A moment without its date part counts as not given.
        const QDate semData(1899, 12, 30);
        if (!evento.Inicio.isValid() || evento.Inicio.date() <= semData)
            evento.Inicio = QDateTime(QDate::currentDate(), QTime(8, 0));
        if (!evento.Fim.isValid() || evento.Fim.date() <= semData)
            evento.Fim = QDateTime(QDate::currentDate(), QTime(8, 30));
        if (evento.Fim <= evento.Inicio)
            evento.Fim = evento.Inicio.addSecs(30 * 60);
        deStart->setDate(evento.Inicio.date());
        teStart->setTime(evento.Inicio.time());
        deEnd->setDate(evento.DiaInteiro() ? evento.Fim.date().addDays(-1) : evento.Fim.date());
        teEnd->setTime(evento.Fim.time());
    }
    SetSomenteLeitura(evento.Estado != int(TCadastroAgendaStatus::CadAgeSt_Programado));
    if (evento.Novo())
        LimparVinculosDocumentos();
    meMessage->setPlainText(evento.Mensagem);
    Lbl_NroOS->setText(Texto(evento.Customizado(u"OS_NRO"_s)));
    const bool mapa = !evento.Customizado(u"USUARIO_LATITUDE"_s).IsNullOrEmpty()
        || !evento.Customizado(u"USUARIO_LONGITUDE"_s).IsNullOrEmpty();
    Pnl_Browser->setVisible(mapa);
    FMapaPendente = mapa;
    resize(width(), mapa ? kAlturaComMapa : kAltura);
    for (TVinculo &vinculo : FVinculos) {
        vinculo.Edit->setText(Texto(evento.Customizado(vinculo.Campo)));
        OnExitShowPesquisa(vinculo.Edit);
    }
    if (evento.NovoSemSerie())
        evento.Estado = int(TCadastroAgendaStatus::CadAgeSt_Programado);
    icbShowTimeAs->setCurrentIndex(evento.Estado < icbShowTimeAs->count() ? evento.Estado : -1);
    teLocation->setText(evento.Local);
    for (TVinculo &vinculo : FVinculos)
        vinculo.Alterado = false;
}

Variant TfCustomEventEditor::ValorDoEdit(const TPNButtonEdit *pEdit) const
{
    bool numero = false;
    const qint64 valor = pEdit->text().trimmed().toLongLong(&numero);
    return numero ? Variant(valor) : Variant::Null();
}

void TfCustomEventEditor::OnExitShowPesquisa(QObject *Sender)
{
    TVinculo *vinculo = VinculoDe(Sender);
    if (!vinculo)
        return;
    struct TLeitura {
        const QString Tabela, Campo, Condicao, Prefixo;
    };
    const TLeitura leitura = [&]() -> TLeitura {
        if (vinculo->Edit == BtnEd_Cliente)
            return { u"CADASTRO"_s, u"FANTASIA"_s, QString(), QString() };
        if (vinculo->Edit == BtnEd_Categoria)
            return { u"AGENDA_CATEGORIA"_s, u"DESCRICAO"_s, QString(), QString() };
        if (vinculo->Edit == BtnEd_Funcionario)
            return { u"CADASTRO"_s, u"FANTASIA"_s, u"CHK_FUNCIONARIO = 'S' "_s, QString() };
        if (vinculo->Edit == BtnEd_PedidoNew)
            return { u"PEDIDO"_s, u"NRO_PEDIDO"_s, QString(), u"NRO PEDIDO: "_s };
        if (vinculo->Edit == BtnEd_Nota)
            return { u"NOTA_FISCAL"_s, u"NRO_NOTA"_s, QString(), u"NRO NOTA: "_s };
        return { u"CONTA"_s, u"DOCUMENTO"_s, QString(), u"DOCUMENTO: "_s };
    }();
    if (vinculo->Edit->text().trimmed().isEmpty()) {
        vinculo->Rotulo->clear();
    } else {
        const Variant achado
            = Buscar(ValorDoEdit(vinculo->Edit), u"ID"_s, leitura.Tabela, leitura.Campo, leitura.Condicao);
        if (achado.IsNullOrEmpty()) {
            vinculo->Rotulo->clear();
            vinculo->Edit->clear();
        } else {
            vinculo->Rotulo->setText(leitura.Prefixo + achado.AsString());
        }
    }
    if (vinculo->Edit == BtnEd_Funcionario && Lbl_Funcionario->text().isEmpty())
        Lbl_Funcionario->setText(kDicaFuncionario);
}

void TfCustomEventEditor::showPesquisa(QObject *Sender)
{
    TVinculo *vinculo = VinculoDe(Sender);
    if (!vinculo)
        return;
    Variant escolhido;
    if (vinculo->Edit == BtnEd_Cliente)
        escolhido = TPN_Consulta::ClienteFornecedor(QString());
    else if (vinculo->Edit == BtnEd_Categoria)
        escolhido = TPN_Consulta::AgendaCategoria(QString(), false);
    else if (vinculo->Edit == BtnEd_Funcionario)
        escolhido = TPN_Consulta::Funcionario(QString());
    else if (vinculo->Edit == BtnEd_PedidoNew)
        escolhido = TPN_Consulta::Pedido(u"Consulta de Pedidos"_s, u"1=1"_s, false, u"ID"_s, false, false);
    else if (vinculo->Edit == BtnEd_Nota)
        escolhido = TPN_ConsultaComum::NotaFiscal(u"1=1"_s, u"ID"_s, false, false);
    else
        escolhido = TPN_Consulta::ContaGeral(QString());
    if (escolhido.IsNullOrEmpty() || escolhido.AsString().isEmpty() || escolhido.AsString() == u"0"_s)
        return;
    TPN_Interface::SetValue(vinculo->Edit, escolhido);
    if (vinculo->Edit->hasFocus())
        MoverFocoAdiante(this);
}

void TfCustomEventEditor::PreencherDoCliente(const Variant &pCliente, bool pSoVazios)
{
    const QList<Variant> endereco = TBaseDadosPadrao::BD()->GetLookup(pCliente, u"FK_CADASTRO"_s,
        u"CADASTRO_ENDERECO"_s, QStringList { u"CONTATO"_s, u"FONE"_s }, u"TIPO_ENDERECO = 0"_s);
    const Variant email = Buscar(pCliente, u"ID"_s, u"CADASTRO"_s, u"E_MAIL"_s);
    auto preencher = [pSoVazios](auto *pControle, const Variant &pValor) {
        if (!pValor.IsNullOrEmpty() && (!pSoVazios || pControle->text().isEmpty()))
            pControle->setText(pValor.AsString());
    };
    preencher(teLocation, endereco.value(0, Variant::Null()));
    preencher(teTelefone, endereco.value(1, Variant::Null()));
    preencher(teEmail, email);
}

void TfCustomEventEditor::BtnEd_ClienteChange()
{
    SetModificado(true);
    if (!BtnEd_Cliente->text().trimmed().isEmpty())
        PreencherDoCliente(ValorDoEdit(BtnEd_Cliente), false);
}

void TfCustomEventEditor::BtnEd_PedidoNewChange()
{
    SufixosChange();
    if (BtnEd_PedidoNew->text().trimmed().isEmpty())
        return;
    const Variant cliente = Buscar(ValorDoEdit(BtnEd_PedidoNew), u"ID"_s, u"PEDIDO"_s, u"FK_CADASTRO"_s);
    if (cliente.IsNullOrEmpty())
        return;
    if (BtnEd_Cliente->text().trimmed().isEmpty()) {
        BtnEd_Cliente->setText(cliente.AsString());
        OnExitShowPesquisa(BtnEd_Cliente);
    }
    PreencherDoCliente(cliente, true);
}

void TfCustomEventEditor::SufixosChange()
{
    RefazerSufixos();
    SetModificado(true);
}

QString TfCustomEventEditor::ComSufixo(const QString &pTexto, const QString &pSufixo)
{
    QString texto = pTexto;
    const qsizetype fecha = texto.lastIndexOf(u')');
    const qsizetype abre = fecha > 0 ? texto.lastIndexOf(u'(', fecha) : -1;
    if (abre >= 0)
        texto.remove(abre, fecha - abre + 1);
    while (texto.contains(u"  "_s))
        texto.replace(u"  "_s, u" "_s);
    texto = texto.trimmed();
    return pSufixo.isEmpty() ? texto : texto + u" ("_s + pSufixo + u')';
}

QString TfCustomEventEditor::SufixoVinculos() const
{
    QStringList pecas;
    const Variant pedido = ValorDoEdit(BtnEd_PedidoNew);
    const Variant tipo = Buscar(pedido, u"PD.ID"_s,
        u"PEDIDO PD INNER JOIN TIPO_PEDIDO TP ON TP.ID = PD.FK_TIPO_PEDIDO"_s, u"TP.TIPO"_s);
    const QString numero = Texto(Buscar(pedido, u"ID"_s, u"PEDIDO"_s, u"NRO_PEDIDO"_s));
    if (!tipo.IsNullOrEmpty() && !numero.isEmpty() && tipo.AsInteger() >= 0
        && tipo.AsInteger() < int(TTipoPedidoTipoDescricao.size()))
        pecas << u"PED "_s
                + QString::fromUtf8(TTipoPedidoTipoDescricao.at(std::size_t(tipo.AsInteger()))).toUpper()
                + u": "_s + numero;
    const QString nota = Texto(Buscar(ValorDoEdit(BtnEd_Nota), u"ID"_s, u"NOTA_FISCAL"_s, u"NRO_NOTA"_s));
    if (!nota.isEmpty())
        pecas << u"NT: "_s + nota;
    const QString conta = Texto(Buscar(ValorDoEdit(BtnEd_Conta), u"ID"_s, u"CONTA"_s, u"DOCUMENTO"_s));
    if (!conta.isEmpty())
        pecas << u"CT DOC: "_s + conta;
    return pecas.join(u' ');
}

void TfCustomEventEditor::RefazerSufixos()
{
    const QString sufixo = SufixoVinculos();
    teSubject->setText(ComSufixo(teSubject->text(), sufixo));
    meMessage->setPlainText(ComSufixo(meMessage->toPlainText(), sufixo));
}

bool TfCustomEventEditor::TemParcelas() const
{
    if (Evento().Novo())
        return false;
    return !TBaseDadosPadrao::BD()
                ->GetLookup(Evento().ID, u"FK_AGENDA"_s, u"CADASTRO_AGENDA_CONTA"_s, u"ID"_s, QString(),
                    nullptr, false)
                .IsNullOrEmpty();
}

bool TfCustomEventEditor::ValidarOk()
{
    if (!TSchedulerEditorEvento::ValidarOk())
        return false;
    TSchedulerEvento &evento = Evento();
    for (const TVinculo &vinculo : FVinculos)
        evento.SetCustomizado(vinculo.Campo, ValorDoEdit(vinculo.Edit));
    evento.RecursoID = ValorDoEdit(BtnEd_Funcionario);
    const bool semCliente = BtnEd_Cliente->text().trimmed().isEmpty();
    if (semCliente && (!evento.Customizado(u"FK_PEDIDO"_s).IsNullOrEmpty() || TemParcelas()))
        throw TExceptionValidacao(u"É necessário selecionar o cliente!"_s);
    if (BtnEd_Categoria->text().trimmed().isEmpty())
        throw TExceptionValidacao(u"É necessário selecionar a categoria!"_s);
    if (icbShowTimeAs->currentIndex() < 0)
        throw TExceptionValidacao(u"Selecione o status!"_s);
    if (meMessage->toPlainText().size() > kMaximoMensagem)
        throw TExceptionValidacao(
            u"A mensagem pode ter no máximo %1 caracteres (há %2)!"_s.arg(kMaximoMensagem)
                .arg(meMessage->toPlainText().size()));
    evento.SetCustomizado(u"OS_NRO"_s, Variant(0));
    if (evento.Customizado(u"TIPO_OS"_s).IsNullOrEmpty())
        evento.SetCustomizado(u"TIPO_OS"_s, Variant(1));
    const Variant cor = Buscar(ValorDoEdit(BtnEd_Categoria), u"ID"_s, u"AGENDA_CATEGORIA"_s, u"COR_FUNDO"_s);
    evento.SetCustomizado(u"LABELCOLOR"_s, cor);
    evento.CorRotulo = cor;
    evento.Caption = teSubject->text();
    return true;
}

void TfCustomEventEditor::GravarValores()
{
    TSchedulerEditorEvento::GravarValores();
    TSchedulerEvento &evento = Evento();
    // A blank link is stored as 0, which the appointment controller writes as NULL.
    for (const TVinculo &vinculo : FVinculos)
        if (vinculo.Alterado) {
            const Variant valor = ValorDoEdit(vinculo.Edit);
            evento.SetCustomizado(vinculo.Campo, valor.IsNullOrEmpty() ? Variant(0) : valor);
        }
    evento.Mensagem = meMessage->toPlainText();
    evento.SetCustomizado(u"OBSERVACAO"_s, evento.Mensagem);
    evento.Local = teLocation->text();
}

void TfCustomEventEditor::AtualizarSomenteLeitura(bool pSomenteLeitura)
{
    TSchedulerEditorEvento::AtualizarSomenteLeitura(pSomenteLeitura);
    for (const TVinculo &vinculo : FVinculos)
        vinculo.Edit->setEnabled(!pSomenteLeitura);
    for (QWidget *controle :
        std::initializer_list<QWidget *> { Lbl_PedidoNew, Lbl_Nota, Lbl_Conta, meMessage })
        controle->setEnabled(!pSomenteLeitura);
}

void TfCustomEventEditor::cbAllDayEventPropertiesChange()
{
    TSchedulerEditorEvento::cbAllDayEventPropertiesChange();
    icbShowTimeAs->setCurrentIndex(int(TCadastroAgendaStatus::CadAgeSt_Programado));
}

void TfCustomEventEditor::AntesDeFechar()
{
    if (BtnEd_Cliente->text().trimmed().isEmpty())
        SetModificado(false);
}

void TfCustomEventEditor::showEvent(QShowEvent *pEvento)
{
    TSchedulerEditorEvento::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
    if (QWidget *principal = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect area = principal->geometry();
        move(area.center().x() - width() / 2, area.top() + (area.height() - height()) / 2);
    }
    QTimer::singleShot(0, this, [this] { ExecutarProtegido(this, [this] { WmAfterShow(); }); });
}

void TfCustomEventEditor::WmAfterShow()
{
    if (FMapaPendente && Pnl_Browser->isVisible())
        EscreverMapa();
    FMapaPendente = false;
}

void TfCustomEventEditor::EscreverMapa()
{
    const QString pasta = TPN_Sistema::GetTempDir() + u"norvia/"_s;
    QDir().mkpath(pasta);
    const QString posicao = Coordenada(Evento().Customizado(u"USUARIO_LATITUDE"_s)) + u','
        + Coordenada(Evento().Customizado(u"USUARIO_LONGITUDE"_s));
    QString endereco = TInstallSettings::Get(kEnderecoMapa, u"https://maps.google.com"_s).trimmed();
    while (endereco.endsWith(u'/'))
        endereco.chop(1);
    const QString fonte
        = endereco.toHtmlEscaped() + u"/maps?q=:parametro_lat_long&hl=es;z=14&amp;output=embed"_s;
    const QString pagina
        = u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>"
          u"<iframe width=\"540\" height=\"270\" frameborder=\"0\" style=\"border:0; width:100%;\" "
          u"src=\""_s
        + QString(fonte).replace(
            u":parametro_lat_long"_s, QString::fromLatin1(QUrl::toPercentEncoding(posicao)))
        + u"\" allowfullscreen></iframe></body></html>\n"_s;
    FArquivoMapa = pasta + u"mapa.html"_s;
    QFile arquivo(FArquivoMapa);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TExceptionErroInterno(u"Não foi possível gravar "_s + FArquivoMapa);
    arquivo.write(pagina.toUtf8());
    arquivo.close();
    Frm_Navegador1->Mostrar(u"Mapa"_s, QUrl::fromLocalFile(FArquivoMapa).toString());
}

void TfCustomEventEditor::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_RETURN && !EhMemo(focusWidget())) {
        MoverFocoAdiante(this);
        Key = 0;
        return;
    }
    if (Key == TPNTeclado::VK_ESCAPE) {
        btnCancel->click();
        Key = 0;
        return;
    }
    if (Key == TPNTeclado::VK_F5 && focusWidget() == BtnEd_Cliente) {
        showPesquisa(BtnEd_Cliente);
        Key = 0;
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, btnOk, btnCancel);
}
