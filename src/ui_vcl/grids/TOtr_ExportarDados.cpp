#include "ui_vcl/grids/TOtr_ExportarDados.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TTextoCSV.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/T_DBGridConfig.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QFile>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

const QStringList kTipos = { QStringLiteral("CSV (Planilha)"), QStringLiteral("HTML (Web)") };

TOtr_ExportarDados::TEnvio &EnvioEmail()
{
    static TOtr_ExportarDados::TEnvio envio;
    return envio;
}

TOtr_ExportarDados::TEnvio &EnvioWhatsApp()
{
    static TOtr_ExportarDados::TEnvio envio;
    return envio;
}

QList<T_DBGridConfig::TColuna> ColunasVisiveis(const TPNGrid &pGrid)
{
    QList<T_DBGridConfig::TColuna> visiveis;
    for (const T_DBGridConfig::TColuna &coluna : T_DBGridConfig::Colunas(&pGrid))
        if (coluna.Visivel)
            visiveis << coluna;
    return visiveis;
}

QString TextoDaCelula(const TDataSet &pDados, int pLinha, const T_DBGridConfig::TColuna &pColuna)
{
    return pColuna.Campo ? pDados.DisplayTextAt(pLinha, pColuna.Campo->Index()) : QString();
}

bool Numerico(const TField *pCampo)
{
    if (!pCampo)
        return false;
    switch (pCampo->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftLargeint:
    case ftFMTBcd:
        return true;
    default:
        return false;
    }
}

struct TRemoverAoSair {
    QString Arquivo;
    ~TRemoverAoSair() { QFile::remove(Arquivo); }
};

void Gravar(const QString &pArquivo, const QByteArray &pConteudo)
{
    QSaveFile arquivo(pArquivo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pConteudo) != pConteudo.size()
        || !arquivo.commit())
        throw CannotCreateFile(pArquivo, arquivo.errorString());
}

} // namespace

// ---- exporters --------------------------------------------------------------------------------

TOtr_ExportarDados::TOtr_ExportarDados(QObject *AOwner)
    : QObject(AOwner)
{
}

bool TOtr_ExportarDados::Salvar(TTipoArquivo, const QString &)
{
    return false;
}

void TOtr_ExportarDados::InstalarEnvioEmail(TEnvio pEnvio)
{
    EnvioEmail() = std::move(pEnvio);
}

void TOtr_ExportarDados::InstalarEnvioWhatsApp(TEnvio pEnvio)
{
    EnvioWhatsApp() = std::move(pEnvio);
}

QString TOtr_ExportarDados::ArquivoTemporario(TTipoArquivo pTipo)
{
    return TPN_Sistema::GetTempDir() + QStringLiteral("Dados") + TPN_Sistema::GetUID(true)
        + (pTipo == TTipoArquivo::TTpArq_CSV ? QStringLiteral(".CSV") : QStringLiteral(".HTML"));
}

void TOtr_ExportarDados::Email(TTipoArquivo pTipo)
{
    Enviar(pTipo, EnvioEmail(), QStringLiteral("e-mail"));
}

void TOtr_ExportarDados::WhatsApp(TTipoArquivo pTipo)
{
    Enviar(pTipo, EnvioWhatsApp(), QStringLiteral("WhatsApp"));
}

void TOtr_ExportarDados::Enviar(TTipoArquivo pTipo, const TEnvio &pEnvio, const QString &pCanal)
{
    if (!pEnvio)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Envio por %1 não disponível!").arg(pCanal));
    const QString arquivo = ArquivoTemporario(pTipo);
    if (!Salvar(pTipo, arquivo))
        return;
    // The file holds customer data: it goes once the sender is done with it, also on failure.
    const TRemoverAoSair remover { arquivo };
    pEnvio({ arquivo });
}

QByteArray TOtr_ExportarDadosDBGrid::TextoCSV(const TPNGrid &pGrid)
{
    const QList<T_DBGridConfig::TColuna> colunas = ColunasVisiveis(pGrid);
    QStringList titulos;
    for (const T_DBGridConfig::TColuna &coluna : colunas)
        titulos << coluna.Titulo;
    QString texto = TTextoCSV::Linha(titulos, true);
    if (const TDataSet *dados = T_DBGridConfig::DataSetDaGrid(&pGrid))
        for (int linha = 0; linha < dados->RecordCount(); ++linha) {
            QStringList valores;
            for (const T_DBGridConfig::TColuna &coluna : colunas)
                valores << TextoDaCelula(*dados, linha, coluna);
            texto += TTextoCSV::Linha(valores, true);
        }
    return TTextoCSV::MarcaUtf8() + texto.toUtf8();
}

QByteArray TOtr_ExportarDadosDBGrid::TextoHTML(const TPNGrid &pGrid)
{
    const QList<T_DBGridConfig::TColuna> colunas = ColunasVisiveis(pGrid);
    QString estilos;
    QString titulos;
    for (qsizetype c = 0; c < colunas.size(); ++c) {
        estilos += QStringLiteral(".c%1 { text-align: %2; }\n")
                       .arg(c)
                       .arg(Numerico(colunas[c].Campo) ? QStringLiteral("right") : QStringLiteral("left"));
        titulos += QStringLiteral("<th class=\"c%1\">%2</th>").arg(c).arg(colunas[c].Titulo.toHtmlEscaped());
    }
    QString linhas;
    if (const TDataSet *dados = T_DBGridConfig::DataSetDaGrid(&pGrid))
        for (int linha = 0; linha < dados->RecordCount(); ++linha) {
            linhas += QStringLiteral("<tr>");
            for (qsizetype c = 0; c < colunas.size(); ++c)
                linhas += QStringLiteral("<td class=\"c%1\">%2</td>")
                              .arg(c)
                              .arg(TextoDaCelula(*dados, linha, colunas[c]).toHtmlEscaped());
            linhas += QStringLiteral("</tr>\n");
        }
    const QString documento = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                             "<title>Dados</title>\n<style>\n"
                                             "table { border-collapse: collapse; }\n"
                                             "th, td { border: 1px solid #c0c0c0; padding: 2px 4px; }\n")
        + estilos + QStringLiteral("</style>\n</head>\n<body>\n<table>\n<tr>") + titulos
        + QStringLiteral("</tr>\n") + linhas + QStringLiteral("</table>\n</body>\n</html>\n");
    return documento.toUtf8();
}

bool TOtr_ExportarDadosDBGrid::Salvar(TTipoArquivo pTipo, const QString &pArquivo)
{
    if (!FGrid || (pTipo != TTipoArquivo::TTpArq_CSV && pTipo != TTipoArquivo::TTpArq_HTML))
        return false;
    const bool csv = pTipo == TTipoArquivo::TTpArq_CSV;
    QString arquivo = pArquivo.trimmed();
    if (arquivo.isEmpty())
        arquivo = TDialogoArquivo::Salvar(QStringLiteral("Salvar como"), QString(), QString(),
            csv ? QStringLiteral("csv (*.csv)") : QStringLiteral("html (*.html)"),
            csv ? QStringLiteral(".csv") : QStringLiteral(".html"), FGrid);
    if (arquivo.isEmpty())
        return false;
    Gravar(arquivo, csv ? TextoCSV(*FGrid) : TextoHTML(*FGrid));
    return true;
}

// ---- dialog -----------------------------------------------------------------------------------

TfOtr_ExportarDados::TfOtr_ExportarDados(QWidget *AOwner)
    : TPNForm(AOwner)
    , FExportarDados(new TOtr_ExportarDadosDBGrid(this))
{
    setObjectName(QStringLiteral("fOtr_ExportarDados"));
    setWindowFlag(Qt::Window);
    SetCaption(QStringLiteral("Exportar Dados"));
    resize(311, 82);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, false);
    };

    auto *layout = new QVBoxLayout(this);
    auto *superior = Criar<TPNPanel>(QStringLiteral("Pnl_Superior"));
    auto *linhaSuperior = new QHBoxLayout(superior);
    auto *rotuloTipo = Criar<TPNLabel>(QStringLiteral("Lbl_TipoArquivo"), superior);
    rotuloTipo->setText(QStringLiteral("Tipo de Arquivo"));
    CmbBox_Tipo = Criar<TPNComboBox>(QStringLiteral("CmbBox_Tipo"), superior);
    Btn_Salvar = Criar<TPNButton>(QStringLiteral("Btn_Salvar"), superior);
    Btn_Salvar->setText(QStringLiteral("Salvar Arquivo"));
    linhaSuperior->addWidget(rotuloTipo);
    linhaSuperior->addWidget(CmbBox_Tipo, 1);
    linhaSuperior->addWidget(Btn_Salvar);

    auto *inferior = Criar<TPNPanel>(QStringLiteral("Pnl_Inferior"));
    inferior->setFrameShape(QFrame::HLine);
    auto *linhaInferior = new QHBoxLayout(inferior);
    auto *rotuloEnvio = Criar<TPNLabel>(QStringLiteral("Lbl_Compartilhar"), inferior);
    rotuloEnvio->setText(QStringLiteral("Compartilhar por"));
    Btn_EnviarEmail = Criar<TPNButton>(QStringLiteral("Btn_EnviarEmail"), inferior);
    Btn_EnviarEmail->setText(QStringLiteral("Email"));
    Btn_EnviarWhatsapp = Criar<TPNButton>(QStringLiteral("Btn_EnviarWhatsapp"), inferior);
    Btn_EnviarWhatsapp->setText(QStringLiteral("WhatsApp"));
    for (TPNButton *botao : { Btn_EnviarEmail, Btn_EnviarWhatsapp }) {
        botao->setFlat(true);
        SetTabStop(botao, false);
    }
    linhaInferior->addWidget(rotuloEnvio);
    linhaInferior->addStretch();
    linhaInferior->addWidget(Btn_EnviarEmail);
    linhaInferior->addWidget(Btn_EnviarWhatsapp);
    layout->addWidget(superior);
    layout->addWidget(inferior);

    TPN_Interface::SetupInterface(this);
    CmbBox_Tipo->addItems(kTipos);
    CmbBox_Tipo->setCurrentIndex(0);
    Ligar(Btn_Salvar, &TfOtr_ExportarDados::Btn_SalvarClick);
    Ligar(Btn_EnviarEmail, &TfOtr_ExportarDados::Btn_EnviarEmailClick);
    Ligar(Btn_EnviarWhatsapp, &TfOtr_ExportarDados::Btn_EnviarWhatsappClick);
    CmbBox_Tipo->setFocus();
}

void TfOtr_ExportarDados::Ligar(TPNButton *pBotao, void (TfOtr_ExportarDados::*pAcao)(QObject *))
{
    connect(pBotao, &QPushButton::clicked, this, [this, pBotao, pAcao] {
        try {
            (this->*pAcao)(pBotao);
        } catch (const std::exception &e) {
            TPN_Interface::ExceptionShow(pBotao, e);
        }
    });
}

TTipoArquivo TfOtr_ExportarDados::TipoSelecionado() const
{
    return CmbBox_Tipo->currentIndex() == 1 ? TTipoArquivo::TTpArq_HTML : TTipoArquivo::TTpArq_CSV;
}

void TfOtr_ExportarDados::Btn_SalvarClick(QObject *)
{
    if (FExportarDados->Salvar(TipoSelecionado(), QString()))
        SetModalResult(mrOk);
}

void TfOtr_ExportarDados::Btn_EnviarEmailClick(QObject *)
{
    FExportarDados->Email(TipoSelecionado());
    SetModalResult(mrOk);
}

void TfOtr_ExportarDados::Btn_EnviarWhatsappClick(QObject *)
{
    FExportarDados->WhatsApp(TipoSelecionado());
    SetModalResult(mrOk);
}

void TOtr_ExportarDadosClass::ExportarDados(TPNGrid *pGrid)
{
    const TDataSet *dados = pGrid ? T_DBGridConfig::DataSetDaGrid(pGrid) : nullptr;
    if (!dados || dados->IsEmpty()) {
        TPN_Mensagem::Aviso(QStringLiteral("Não há dados para exportar."));
        return;
    }
    TfOtr_ExportarDados dialogo(nullptr);
    dialogo.Exportador()->FGrid = pGrid;
    TPN_Mensagem::ExibirModal(dialogo);
}
