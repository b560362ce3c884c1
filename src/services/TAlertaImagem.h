#pragma once
// The image a notice carries, as a data URI ("data:image/<ext>;base64,<data>") or bare Base64,
// written to a file a person can open. A notice sender controls the text, so the file is
// written only under png, jpg, jpeg, gif or bmp and only when the decoded bytes are such an
// image, into a folder of this process that only its user can read: the sender never chooses
// a file name, a folder or a program to run. The alert window and the history of received
// notifications show images only through here.

#include <QImage>
#include <QString>

struct TAlertaImagem {
    QString Arquivo; // "AlertaImagem." + extension in PastaImagens
    QString Extensao;
    QImage Imagem;

    // The file is replaced by each image of the same extension. Raises TExceptionValidacao for
    // text that is not an allowed image and Exception when the file cannot be written.
    static TAlertaImagem Gravar(const QString &pImagem64);
    // Deletes the file of that extension, when there is one.
    static void Apagar(const QString &pExtensao);
    // Opens the file with the desktop's viewer, when it exists.
    static void Abrir(const QString &pArquivo);
    // The private folder the images are written to.
    static QString PastaImagens();
};
